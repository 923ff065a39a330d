/*
 * Finds customers and suppliers for the mail screen, either as a list of grid rows or as one party
 * in detail. Both reads start from the same select, built once per table, and add their own
 * condition to it, so they return the same columns. The party type picks the table, and a type
 * without one ends the call before the database is asked.
 */
#include "pesquisa_razao.h"
#include "banco.h"

#include "registers/comum/leitura.h"

#include "services/codigos.h"
#include "services/meridano.h"

namespace desk {

namespace {

// The columns of the party row both reads take.
const char* const COLUNAS_PARTE =
    "A.CRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, A.FANTASIA, A.ETIQUETA, A.NUMERO, A.COMPLEMENTO, A.COND, "
    "A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, A.TELEFONE, A.EMAIL, A.CONTATO_PRINCIPAL, A.SPS, A.SIT_REG";

// The condition is left to the callers, who rely on the alias A for the party. The joins follow
// that alias with no space between, so their text must begin with one. The status is a left join:
// a party without a known status is still found.
QString montarSelecao(const QString& tabela)
{
    return QStringLiteral("SELECT %1, %2, Z.STATUS FROM %3 A%4 LEFT JOIN ztr_status Z ON Z.SPS = A.SPS")
        .arg(QString::fromLatin1(COLUNAS_PARTE), registers::COLUNAS_ENDERECO(), tabela,
             registers::JUNCOES_ENDERECO(registers::ComplementoPor::Parte));
}

// The customers' or the suppliers' party read, written once (a search by telephone or a party
// looked up by its code is a few rows: the statement's text is most of its work here).
const QString& selecao(bool cliente)
{
    // Both texts are built on the first call and then shared as constants; callers append to a
    // copy.
    static const QString clientes = montarSelecao(QStringLiteral("sis_rs_cliente"));
    static const QString fornecedores = montarSelecao(QStringLiteral("SIS_RS_FORNECEDOR"));
    return cliente ? clientes : fornecedores;
}

}  // namespace

QStringList TIPOS_RAZAO_PESQUISA()
{
    return {QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE"),
            QStringLiteral("FUNCIONARIO")};
}

std::vector<RazaoEncontrada> PESQUISAR_RAZAO(const FiltroRazao& f)
{
    std::vector<RazaoEncontrada> linhas;
    const bool cliente = f.tipoRazao == QLatin1String("CLIENTE");
    if (!cliente && f.tipoRazao != QLatin1String("FORNECEDOR")) return linhas;

    QString sql = selecao(cliente) + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    Parametros valores;
    switch (f.pesquisa) {
        case PesquisaRazao::Nome:
            // For "SILVA" the three patterns are "%SILVA%", "SILVA%" and "%SILVA". With no match
            // kind chosen the list of values stays empty and no name condition is added.
            if (f.casamento == CasamentoNome::Contem) valores.push_back('%' + f.nome + '%');
            if (f.casamento == CasamentoNome::Comeca) valores.push_back(f.nome + '%');
            if (f.casamento == CasamentoNome::Termina) valores.push_back('%' + f.nome);
            if (!valores.empty()) sql += QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?");
            break;
        case PesquisaRazao::Telefone:
            sql += cliente ? QStringLiteral(" AND A.TELEFONE = ?") : QStringLiteral(" AND A.FONE = ?");
            valores.push_back(f.telefone);
            break;
        case PesquisaRazao::Documento:
            // The column name comes from this fixed list, never from the filter's text. The
            // condition adds its own values to valores, in the order of its placeholders.
            for (const char* coluna : {"CNPJ", "CPF", "RG", "IE"})
                if (f.tipoDocumento == QLatin1String(coluna))
                    sql += registers::CONDICAO_DOCUMENTO(QLatin1String(coluna), f.tipoDocumento, f.documento, valores);
            break;
        case PesquisaRazao::Nenhuma:
            break;
    }
    // The code settles the order of parties with the same name.
    sql += QStringLiteral(" ORDER BY A.RAZAO_SOCIAL, A.CRS");
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext())
        linhas.push_back({rs["CRS"].inteiro(), registers::LINHA_RAZAO(rs)});
    return linhas;
}

std::optional<registers::DetalheRazao> BUSCAR_RAZAO_CORREIO(const QString& IDtRS, long long CRS)
{
    const bool cliente = plataforma::Codigo::lido(IDtRS) == services::IDTRS_CLIENTE;
    if (!cliente && plataforma::Codigo::lido(IDtRS) != services::IDTRS_FORNECEDOR) return std::nullopt;
    // SIT_REG is not tested here, unlike in the search, so a party cancelled since it was picked
    // can still be shown.
    const Recordset rs =
        services::consultarMeridano(selecao(cliente) + QStringLiteral(" WHERE A.CRS = ? LIMIT 1"), {CRS});
    if (rs.eof()) return std::nullopt;
    return registers::DETALHE_RAZAO(rs);
}

}  // namespace desk
