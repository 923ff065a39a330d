/*
 * Reads customers from "MERIDANO" for the list and the detail, and checks a customer's data before
 * it is recorded. The statements are assembled from shared pieces: the customer's columns, the
 * address chain of the party, and one more chain for each of the delivery and billing addresses.
 * LINHAS_CLIENTES and BUSCAR_DETALHE_CLIENTE pass the raw recordsets to the readers common to
 * parties. CONSISTE reports through its result and through the global G_VER.
 */
#include "cliente.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"

#include "registers/comum/razao.h"

#include "services/documentos.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

namespace registers {

// The active customers (SIT_REG 'A') that fit the filter. The joins don't group, so a customer
// with two rows in one joined table would come back twice.
plataforma::db::Recordset PESQUISAR_CLIENTES(const FiltroCliente& f);
// The customer of that code, whatever its status, with its party detail, fiscal data and
// part-number rule (of several rules, the first).
plataforma::db::Recordset LER_CLIENTE(const QString& CRS);

using plataforma::Parametros;
using plataforma::db::Recordset;

namespace {

// Ends in a comma and a space, so the columns of COLUNAS_ENDERECO follow it directly.
const QString COLUNAS_CLIENTE = QStringLiteral(
    "A.CRS, A.IDeRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, A.CLISUB, A.FANTASIA, A.ETIQUETA, A.NUMERO, A.COMPLEMENTO, "
    "A.CCE, A.COND, A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, A.indIEDest, A.TELEFONE, A.FAX, A.EMAIL, A.CONTATO_PRINCIPAL, "
    "A.LOCAL_REFERENCIA, A.CE_E, A.CE_F, A.DT_EM, A.HR_EM, A.CUS, A.DT_UCTO, A.DT_ATUA, A.SPS, A.SIT_REG, ");

// The columns and joins of one of the customer's own addresses (delivery "EE", billing "EF"), read
// from its table by the aliases given: the address row, then its chain.
struct Endereco {
    const char* tabela;
    // Added to each column's name, so the two addresses can stand in one select list without
    // clashing: CEP_EE beside CEP_EF.
    const char* sufixo;
    // The position matters: entry 0 fills %1 and entry 8 fills %9 in both colunas and juncoes.
    const char*
        a[9];  // aliases: address row, complement, postal code, street type, district, region, city, state, country
};
// Both addresses are joined in the same statement, so their aliases must differ from each other
// and from those of the party's chain. K and L also name other tables in LER_CLIENTE, so these
// joins can't be added there unchanged.
const Endereco ENTREGA{"sis_rs_cliente_entrega", "EE", {"K", "DE", "CE", "WE", "BE", "RE", "SE", "FE", "PE"}};
const Endereco FATURA{"sis_rs_cliente_fatura", "EF", {"L", "DF", "CF", "WF", "BF", "RF", "SF", "FF", "PF"}};

// Starts with a comma, to be appended to a list that already has columns.
QString colunas(const Endereco& e)
{
    const auto& a = e.a;
    // The first arg call takes nine texts at once and fills %1 to %9, leaving %10 for the second.
    // For the delivery address "%3.CEP AS CEP_%10" becomes "CE.CEP AS CEP_EE".
    return QStringLiteral(
               ", %1.IDcep AS IDcep_%10, %1.NUMERO AS NUMERO_%10, %1.COMPLEMENTO AS COMPLEMENTO_%10, %1.CCE AS "
               "CCE_%10, "
               "%1.CNPJ AS CNPJ_%10, %1.IE AS IE_%10, %2.CCE AS CCE_%10, %2.NOME_CCE AS NOME_CCE_%10, "
               "%3.IDcep AS IDcep_%10, %3.CEP AS CEP_%10, %3.ENDERECO AS ENDERECO_%10, %4.CLG AS CLG_%10, "
               "%4.LOGRADOURO AS LOGRADOURO_%10, %5.cBAIRRO AS cBAIRRO_%10, %5.BAIRRO AS BAIRRO_%10, "
               "%6.cREGIAO AS cREGIAO_%10, %6.REGIAO AS REGIAO_%10, %7.cMun AS cMun_%10, %7.CIDADE AS CIDADE_%10, "
               "%8.cUF AS cUF_%10, %8.UF AS UF_%10, %8.ESTADO AS ESTADO_%10, %9.cPAIS AS cPAIS_%10, %9.PAIS AS "
               "PAIS_%10")
        .arg(QLatin1String(a[0]), QLatin1String(a[1]), QLatin1String(a[2]), QLatin1String(a[3]), QLatin1String(a[4]),
             QLatin1String(a[5]), QLatin1String(a[6]), QLatin1String(a[7]), QLatin1String(a[8]))
        .arg(QLatin1String(e.sufixo));
}

// Joins the address row to customer A and then walks its chain. For the delivery address it begins
// " LEFT JOIN sis_rs_cliente_entrega K ON K.CRS = A.CRS". A customer without such an address stays
// in the result with these columns Null.
QString juncoes(const Endereco& e)
{
    const auto& a = e.a;
    // Each join uses aliases introduced before it: the district leads to the region and the city,
    // the city to the state, the state to the country. Here %10 is the table, not the suffix as in
    // colunas.
    return QStringLiteral(
               " LEFT JOIN %10 %1 ON %1.CRS = A.CRS"
               " LEFT JOIN ztr_complemento %2 ON %2.CCE = %1.CCE"
               " LEFT JOIN ztr_cep %3 ON %3.IDcep = %1.IDcep"
               " LEFT JOIN ztr_logradouro %4 ON %3.CLG = %4.CLG"
               " LEFT JOIN ztr_bairro %5 ON %5.cBAIRRO = %3.cBAIRRO"
               " LEFT JOIN ztr_regiao %6 ON %6.cREGIAO = %5.cREGIAO"
               " LEFT JOIN ztr_cidade %7 ON %5.cMun = %7.cMun"
               " LEFT JOIN ztr_uf %8 ON %8.cUF = %7.cUF"
               " LEFT JOIN ztr_pais %9 ON %8.cPAIS = %9.cPAIS")
        .arg(QLatin1String(a[0]), QLatin1String(a[1]), QLatin1String(a[2]), QLatin1String(a[3]), QLatin1String(a[4]),
             QLatin1String(a[5]), QLatin1String(a[6]), QLatin1String(a[7]), QLatin1String(a[8]))
        .arg(QLatin1String(e.tabela));
}

// Accepts the class as its letter or as its full text. Anything else counts as a person, so
// CONSISTE refuses an empty class before asking.
bool empresa(const QString& classe)
{
    return classe == QLatin1String("J") || classe == QLatin1String("PESSOA JURIDICA");
}

}  // namespace

Recordset PESQUISAR_CLIENTES(const FiltroCliente& f)
{
    // The complement kind is read here by the postal-code row, while LER_CLIENTE reads it by the
    // customer's own CCE, so list and detail can differ for a customer whose two codes differ.
    QString sql =
        QStringLiteral("SELECT ") + COLUNAS_CLIENTE + COLUNAS_ENDERECO() + QStringLiteral(", H.IDeRS, H.ESPECIE_RS") +
        colunas(ENTREGA) + colunas(FATURA) +
        QStringLiteral(
            ", T.ModFrete, T.CFRETE, T.TTCM, T.CTP, T.EMAIL_TRANSPORTE, U.CRS AS CTP, U.RAZAO_SOCIAL AS "
            "TRANSPORTADORA, V.CONTA_FRETE, X.NOME_FRETE, Y.TIPO_COLETA, J.MEP, J.cINDICADOR, J.cPpgda, J.CRSI, "
            "J.cATCOM, J.DT_NIVER, MKRS1.RAZAO_SOCIAL AS CLIENTE_RSI, MKRS2.FABRICANTE AS FABRICANTE_RSI, "
            "MKRS3.RAZAO_SOCIAL AS FORNECEDOR_RSI, MK.cPpgda, MK.NOME_PROPAGANDA, MKI.NOME_INDICADOR, M.cATUA, "
            "M.NOME_ATUACAO, N.cATCOM, N.NOME_ATIVIDADE, Z.SPS, Z.STATUS FROM sis_rs_cliente A") +
        JUNCOES_ENDERECO(ComplementoPor::Cep) +
        QStringLiteral(" LEFT JOIN sis_rs_cliente_especie H ON H.IDeRS = A.IDeRS") + juncoes(ENTREGA) +
        juncoes(FATURA) +
        QStringLiteral(
            " LEFT JOIN sis_rs_cliente_transporte T ON T.CRS = A.CRS"
            " LEFT JOIN sis_rs_transportadora U ON T.CTP = U.CRS"
            " LEFT JOIN sis_transporte_modfrete V ON V.ModFrete = T.ModFrete"
            " LEFT JOIN sis_transporte_frete X ON X.cFRETE = T.CFRETE"
            " LEFT JOIN sis_transporte_ctrlsaida_ttcm Y ON Y.TTCM = T.TTCM"
            " LEFT JOIN sis_rs_cliente_marketing J ON J.CRS = A.CRS"
            " LEFT JOIN sis_rs_cliente MKRS1 ON MKRS1.CRS = J.CRSI"
            " LEFT JOIN sis_produto_fabr MKRS2 ON MKRS2.cFABR = J.CRSI"
            " LEFT JOIN sis_rs_fornecedor MKRS3 ON MKRS3.CRS = J.CRSI"
            " LEFT JOIN ztr_propaganda MK ON MK.cPpgda = J.cPpgda"
            " LEFT JOIN sis_rs_cliente_marketing_indicador MKI ON MKI.cINDICADOR = J.cINDICADOR"
            " LEFT JOIN sis_rs_atua M ON M.cATUA = J.cATUA"
            " LEFT JOIN sis_rs_atua_atividade N ON N.cATCOM = J.cATCOM"
            " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
            " WHERE A.SIT_REG = 'A'");
    Parametros valores;
    // The name condition needs both the direct option and a match kind; otherwise every active
    // customer is listed. "SILVA" at the start of the name binds "SILVA%", and an empty text
    // anywhere binds "%%", which fits any name that is not Null.
    if (f.opcao == QLatin1String("DIRETO GRID") && f.casamento != Casamento::Nenhum) {
        sql += QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?");
        valores.push_back(padraoLike(f.texto, f.casamento));
    }
    // The order is picked by comparing with fixed texts, so nothing typed enters the SQL. With any
    // other text there is no ORDER BY and the row order is up to the database.
    if (f.ordem == QLatin1String("NOME")) sql += QStringLiteral(" ORDER BY A.RAZAO_SOCIAL");
    else if (f.ordem == QLatin1String("CODIGO")) sql += QStringLiteral(" ORDER BY A.CRS");
    return services::consultarMeridano(sql, valores);
}

// There is no test of SIT_REG here, unlike the search. The part-number join can multiply the
// customer's row, hence the order by cPARTN and the limit of one. If the code turns into Null,
// "CRS = NULL" is never true and the recordset comes back empty.
Recordset LER_CLIENTE(const QString& CRS)
{
    return services::consultarMeridano(
        QStringLiteral("SELECT ") + COLUNAS_CLIENTE + COLUNAS_ENDERECO() +
            QStringLiteral(
                ", H.IDeRS, H.ESPECIE_RS, K.CNAE, K.CRT, K.ATPROP, K.cNATJUR, K.EMAIL_NFe, K.CVL4, K.DT_SITF, "
                "K.SIT_FISCALCAD, K.IND, K1.REGIME_TRIBUTARIO, K1.TICMS, K1.pSN, K1.pCSOCIAL, K1.pPIS, "
                "K1.pCOFINS, L.cPARTN, L.PARTN, L.TCPART, L.ICPART, Z.SPS, Z.STATUS FROM sis_rs_cliente A") +
            JUNCOES_ENDERECO(ComplementoPor::Parte) +
            QStringLiteral(" LEFT JOIN sis_rs_cliente_especie H ON H.IDeRS = A.IDeRS"
                           " LEFT JOIN sis_rs_cliente_fiscal K ON K.CRS = A.CRS"
                           " LEFT JOIN fiscalztr_crt K1 ON K1.CRT = K.CRT"
                           " LEFT JOIN sis_produto_partn L ON L.CRS = A.CRS"
                           " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
                           " WHERE A.CRS = ? ORDER BY L.cPARTN LIMIT 1"),
        {codigoOuNulo(CRS)});
}

// Answers empty when the database finds no such name for that registration kind, "S" when the
// stored name is equal character by character, and "N" when only the database's own comparison
// took them as equal, as a collation that ignores case would do with "Silva" and "SILVA".
QString CONSISTE_DESCRICAO(const QString& nome, const QString& idCadastro)
{
    QString duplicado;
    for (Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT RAZAO_SOCIAL FROM sis_rs WHERE RAZAO_SOCIAL = ? AND IDtRS = 1 "
                            "AND IDcRS = ?"),
             {nome, codigoOuNulo(idCadastro)});
         !rs.eof(); rs.moveNext())
        duplicado = rs["RAZAO_SOCIAL"].textoBruto() == nome ? QStringLiteral("S") : QStringLiteral("N");
    return duplicado;
}

// Checks the items in a fixed order and stops at the first that fails, so the user sees one
// message at a time. The later tests rely on the earlier ones: the document is judged by a class
// already known to be filled. On success G_VER stays empty.
VerificacaoCliente CONSISTE(const ItensCliente& c, const QString& acao)
{
    using plataforma::ui::mensagem;
    G_VER.clear();
    VerificacaoCliente r;
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    // Common exit of the failed checks: shows the notice, marks G_VER and returns the result with
    // the field to focus. An empty notice records the failure without a message from here. It
    // captures the result by reference, so a duplicate answer already stored goes back with it.
    auto falha = [&](const QString& aviso, bool comTitulo, CampoCliente foco) {
        if (!aviso.isEmpty()) {
            if (comTitulo) mensagem(aviso, plataforma::ui::INFORMACAO, titulo);
            else mensagem(aviso);
        }
        G_VER = "VER";
        r.foco = foco;
        return r;
    };
    using C = CampoCliente;
    if (c.cadastro.isEmpty())
        return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CLIENTE !"), true, C::TipoCliente);
    if (c.nome.isEmpty()) return falha(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"), true, C::Nome);
    // An alteration that keeps the name would find the customer's own row, so it skips this test.
    // A "FILIAL" skips it too and may repeat a registered name.
    if (acao != QLatin1String("ALTERAR") && c.cadastro != QLatin1String("FILIAL")) {
        r.duplicado = CONSISTE_DESCRICAO(c.nome, c.idCadastro);
        // Only "S" stops the inclusion; "N" goes on and reaches the caller in the result.
        if (r.duplicado == QLatin1String("S"))
            return falha(
                QStringLiteral("O CLIENTE INFORMADO JA POSSUI CADASTRO,DESCRIÇAO IGUAL DETECTADO NO BANCO DE DADOS!"),
                true, C::Nome);
    }
    if (c.endereco.isEmpty() || c.complementoEndereco.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Endereço Completo do cliente !"), true, C::Endereco);
    if (c.bairro.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Bairro do cliente !"), true, C::Nenhum);
    if (c.regiao.isEmpty()) return falha(QStringLiteral("É Obrigatório Informar a Região !"), true, C::Regiao);
    if (c.cidade.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar a Cidade do cliente !"), true, C::Cidade);
    if (c.estado.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar O ESTADO DA CIDADE do cliente !"), true, C::Cidade);
    if (c.classe.isEmpty()) return falha(QStringLiteral("FAVOR INFORMAR A CLASSE DO CLIENTE !"), false, C::Nenhum);
    if (c.modalidadeFrete.isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A MODALIDADE DO FRETE !"), true, C::Nenhum);
    // The comparison is with the whole text of the option. With "9-SEM FRETE" neither the freight
    // type nor the carrier is asked for; with any other modality the type is required, and the
    // carrier only when the type is "TRANSPORTADORA".
    const bool comFrete = c.modalidadeFrete != QLatin1String("9-SEM FRETE");
    if (comFrete && c.tipoFrete.isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O TIPO DE FRETE !"), true, C::Nenhum);
    if (comFrete && c.tipoFrete == QLatin1String("TRANSPORTADORA") && c.transportadora.isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A TRANSPORTADORA !"), true, C::Nenhum);
    const bool juridica = empresa(c.classe);
    QString documento = juridica ? c.cnpj : c.cpf;
    // An untouched mask still holds its punctuation and is not an empty text, so it is compared as
    // a whole, before the validator, to get its own message. The CPF below follows the same order.
    if (juridica && c.cnpj == QLatin1String("__.___.___/____-__"))
        return falha(QStringLiteral("POR FAVOR INFORMAR O CNPJ"), false, C::Nenhum);
    if (juridica && !services::VALIDAR_CNPJ(documento)) return falha({}, false, C::Nenhum);
    if (!juridica && c.cpf == QLatin1String("___.___.___-__"))
        return falha(QStringLiteral("POR FAVOR INFORMAR O CPF"), false, C::Nenhum);
    if (!juridica && !services::VALIDAR_CPF(documento)) return falha({}, false, C::Nenhum);
    if (c.indicadorIE.isEmpty())
        return falha(QStringLiteral("POR FAVOR INFORMAR O INDICADOR DE IE"), false, C::IndicadorIE);
    // The column name is one of two constants and the document itself is bound. Of several
    // customers with that document, the lowest CRS is the one quoted in the message.
    const Recordset cliente = services::consultarMeridano(
        QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM cliente WHERE %1 = ? ORDER BY CRS LIMIT 1")
            .arg(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF")),
        {juridica ? c.cnpj : c.cpf});
    if (!cliente.eof())
        return falha("ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS " +
                         cliente["CRS"].texto() + '-' + cliente["RAZAO_SOCIAL"].texto(),
                     false, C::Nenhum);
    return r;
}

std::vector<LinhaRegistro> LINHAS_CLIENTES(const FiltroCliente& f)
{
    return LINHAS_RAZAO(PESQUISAR_CLIENTES(f));
}

// Reads by code alone, so a customer that stopped being active after the list was loaded can still
// be shown. An empty optional is what makes MOSTRAR_RAZAO say there is no data.
std::optional<DetalheRazao> BUSCAR_DETALHE_CLIENTE(const QString& CRS)
{
    return DETALHE_RAZAO_LIDO(LER_CLIENTE(CRS));
}

}  // namespace registers
