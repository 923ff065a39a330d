/*
 * Turns the register's requests into SQL on the manufacturer tables and the rows read back into
 * display values. Reads come in pairs: a LER_ or PESQUISAR_ function runs the query, and a LINHAS_
 * or BUSCAR_ function picks its fields by name for a grid or the form. A save opens a unit of
 * work, writes the manufacturer, then replaces its supplier link through
 * GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR, and commits last. An inclusion first draws its code from
 * GERAR_IDFAT inside that same unit. Rows carry their state in SIT_REG: 'E' is live, and a
 * deletion marks 'X' instead of removing the manufacturer.
 */
#include "fabricante.h"
#include "registers/comum/leitura.h"
#include "registers/manufacturer/leitura_fabricante.h"

#include "services/meridano.h"

#include "registers/comum/razao.h"

#include "core/conexao.h"
#include "core/sessao.h"
#include "platform/cifra.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace registers {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;
namespace cifra = plataforma::cifra;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// The statement must end in its WHERE clause, because the LIMIT is glued to its end. One row is
// enough to answer, so the columns selected do not matter.
bool existe(const QString& sql, const Parametros& valores)
{
    return !services::consultarMeridano(sql + QStringLiteral(" LIMIT 1"), valores).eof();
}

// "AND cFABR <> ?" for a manufacturer to leave out, with its value.
QString excetoFabricante(std::optional<long long> exceto, Parametros& valores)
{
    // The value goes to the end of the list, so the returned text must be appended after the other
    // placeholders. With the name "ABC" and key 7 the list becomes {"ABC", 7}, matching
    // "FABRICANTE = ? ... cFABR <> ?".
    if (!exceto) return {};
    valores.push_back(*exceto);
    return QStringLiteral(" AND cFABR <> ?");
}

// The supplier's code as the link stores it: nothing for an empty label or "0".
std::optional<long long> fornecedor(const QString& CRS)
{
    const auto n = plataforma::regras::inteiro(CRS);
    if (!n || *n == 0) return std::nullopt;
    return n;
}

// The password to store: the one typed, in the cipher's form; else the stored one, put into the
// cipher's form when it was kept in the clear. Without a key nothing typed is stored.
Valor senhaGuardada(const QString& digitada, const Valor& guardada, const std::optional<QByteArray>& chave)
{
    if (!chave) return guardada;
    if (!digitada.isEmpty()) return Valor(cifra::cifrar(digitada, *chave));
    const QString atual = guardada.ehNulo() ? QString() : guardada.textoBruto();
    // The cifrado test keeps a stored password from being enciphered twice, which would happen on
    // each later save with an empty password box. On an inclusion the stored value is Null, so an
    // empty box ends in Null here.
    if (!atual.isEmpty() && !cifra::cifrado(atual)) return Valor(cifra::cifrar(atual, *chave));
    return guardada;
}

// The columns and joins of a supplier party row A with its detail.
QString selecaoFornecedor()
{
    return QStringLiteral(
               "SELECT A.CRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, A.FANTASIA, A.ETIQUETA, A.NUMERO, A.COMPLEMENTO, "
               "A.CCE, A.COND, A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, A.indIEDest, A.TELEFONE, A.FAX, A.EMAIL, "
               "A.CONTATO_PRINCIPAL, A.LOCAL_REFERENCIA, A.DT_EM, A.HR_EM, A.CUS, A.DT_UCTO, A.DT_ATUA, A.SPS, "
               "A.SIT_REG, ") +
           COLUNAS_ENDERECO() + QStringLiteral(", H.IDeRS, H.ESPECIE_RS, Z.SPS, Z.STATUS FROM sis_rs_fornecedor A") +
           JUNCOES_ENDERECO(ComplementoPor::Parte) +
           QStringLiteral(
               " LEFT JOIN sis_rs_fornecedor_especie H ON H.IDeRS = A.IDeRS"
               " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The manufacturer code

std::optional<QString> PROXIMO_IDFABR(const QStringList& codigos)
{
    // A code is read as a two-digit number in base 36, the count of symbols. "A9" is 10 * 36 + 9 =
    // 369, so comparing these numbers follows the symbols' own order, in which X comes before W,
    // and not the order of the characters.
    const int base = static_cast<int>(SIMBOLOS_IDFABR.size());
    int maior = -1;
    for (const QString& c : codigos) {
        if (c.size() != 2) continue;
        const auto a = SIMBOLOS_IDFABR.indexOf(c[0]);
        const auto b = SIMBOLOS_IDFABR.indexOf(c[1]);
        // The table holds capitals alone, so a lower-case letter is not found and its code is
        // passed over. GERAR_IDFAT turns the codes into capitals for this reason.
        if (a < 0 || b < 0) continue;
        maior = std::max(maior, static_cast<int>(a) * base + static_cast<int>(b));
    }
    if (maior < 0) return QStringLiteral("01");
    const int ultimo = base - 1;
    int a = maior / base;
    int b = maior % base;
    // This must come before the step below: with both symbols at the last index, ++a would point
    // past the end of SIMBOLOS_IDFABR.
    if (a == ultimo && b == ultimo) return std::nullopt;
    const int primeiraLetra = static_cast<int>(SIMBOLOS_IDFABR.indexOf('A'));
    // After Z the second symbol restarts at A, not at 0: "0Z" is followed by "1A" and "9Z" by
    // "AA". Digits in second place are thus generated only while the first symbol is 0. Otherwise
    // the second symbol just moves on: "09" gives "0A", and "1V" gives "1X".
    if (b == ultimo) {
        ++a;
        b = primeiraLetra;
    } else {
        ++b;
    }
    return QString(SIMBOLOS_IDFABR[a]) + SIMBOLOS_IDFABR[b];
}

std::optional<QString> GERAR_IDFAT()
{
    return plataforma::passoComCodigo("E-0024-00012", "GERAR_IDFAT", [] {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // The lock comes before the SELECT. Taken after it, two inclusions at once could read the
        // same highest code and both store its successor.
        G_CONEXAO.bloquear(QStringLiteral("sis_produto_fabr.idfabr"));
        // There is no filter on SIT_REG, so the code of a deleted manufacturer still counts and is
        // not handed out again when it is the highest.
        G_SQL = QStringLiteral("SELECT IDFABR FROM sis_produto_fabr WHERE IDFABR IS NOT NULL");
        Recordset rs = G_CONEXAO.consultar(G_SQL, {});
        QStringList codigos;
        for (; !rs.eof(); rs.moveNext()) codigos << rs["IDFABR"].textoBruto().toUpper();
        return PROXIMO_IDFABR(codigos);
    });
}

// ---------------------------------------------------------------------------------------------
// Checks

bool FABRICANTE_COM_NOME(const QString& FABRICANTE, std::optional<long long> exceto)
{
    Parametros valores{FABRICANTE};
    // Only live rows are compared, so the name of a deleted manufacturer can be used again. The
    // SQL is built in its own statement because excetoFabricante may still add to valores, which
    // the call below then reads complete.
    const QString sql = QStringLiteral("SELECT cFABR FROM sis_produto_fabr WHERE FABRICANTE = ? AND SIT_REG = 'E'") +
                        excetoFabricante(exceto, valores);
    return existe(sql, valores);
}

bool FORNECEDOR_DE_OUTRO_FABRICANTE(const QString& CRS, std::optional<long long> exceto)
{
    // If the code is bound as Null, CRS = ? is true for no row and the answer is false.
    Parametros valores{codigoOuNulo(CRS)};
    const QString sql =
        QStringLiteral("SELECT cFABR FROM sis_produto_fabr_fornecedor WHERE CRS = ? AND SIT_REG = 'E'") +
        excetoFabricante(exceto, valores);
    return existe(sql, valores);
}

bool EMAIL_DE_OUTRO_FABRICANTE(const QString& EMAIL, std::optional<long long> exceto)
{
    Parametros valores{EMAIL};
    const QString sql =
        QStringLiteral("SELECT cFABR FROM sis_produto_fabr WHERE EMAIL = ?") + excetoFabricante(exceto, valores);
    return existe(sql, valores);
}

// ---------------------------------------------------------------------------------------------
// Writers

std::optional<long long> INCLUIR_FABRICANTE(const DadosFabricante& d)
{
    // One reading of the clock serves the three dates and the time, so a save around midnight
    // cannot mix two days in the row.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const auto chave = cifra::chaveInstalacao();
    // The unit is opened before GERAR_IDFAT because the numbering lock has to last until the new
    // code is committed. When no code is left, the return below comes before the first write.
    UnidadeTrabalho unidade;
    const auto codigo = GERAR_IDFAT();
    if (!codigo) return std::nullopt;
    const QString hoje = momento.dataIso();
    // The values follow the column list by position, with LC_RVDA ahead of LC_VDA. There are
    // fourteen placeholders, and SIT_REG is the literal 'E', so a column added must be added in
    // both lists at the same place.
    const long long cFABR = services::inserirMeridano(
        QStringLiteral(
            "INSERT INTO sis_produto_fabr (FABRICANTE, IDFABR, COD_BARRA, LC_RVDA, LC_VDA, LOGIN, SENHA, SITE, EMAIL, "
            "DT_ATUA, DT_UCTO, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {textoOuNulo(d.FABRICANTE), *codigo, textoOuNulo(d.COD_BARRA), numeroOuNulo(d.LC_RVDA), numeroOuNulo(d.LC_VDA),
         textoOuNulo(d.LOGIN), senhaGuardada(d.SENHA, Valor(), chave), textoOuNulo(d.SITE), textoOuNulo(d.EMAIL), hoje,
         hoje, codigoOuNulo(core::SESSAO().CUS), hoje, momento.horaTexto()});
    // The link needs the key the insert has just returned, so it cannot be written earlier. The
    // commit follows it, which keeps manufacturer and link in one unit.
    GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR(cFABR, d.CRS);
    unidade.commit();
    return cFABR;
}

void ALTERAR_FABRICANTE(const DadosFabricante& d)
{
    const auto chave = cifra::chaveInstalacao();
    const auto cFABR = plataforma::regras::inteiro(d.cFABR);
    // A key that is not a number ends the change before the unit is opened and before a statement
    // runs.
    if (!cFABR) return;
    UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // The row is locked as it is read because the UPDATE writes SENHA back even when no
        // password was typed. Without the lock, a password saved by another workstation between
        // the two statements would be replaced by the older one.
        G_SQL = QStringLiteral("SELECT SENHA FROM sis_produto_fabr WHERE cFABR = ? FOR UPDATE");
        const Recordset atual = G_CONEXAO.consultar(G_SQL, {*cFABR});
        const Valor senha = atual.eof() ? Valor() : atual["SENHA"];
        // COALESCE keeps the stored login when the bound value is Null. The other texts have no
        // such fallback, so emptying the site or e-mail box clears the column where textoOuNulo
        // gives Null. IDFABR is not in the list: a change leaves the code as it was given.
        G_SQL = QStringLiteral(
            "UPDATE sis_produto_fabr SET FABRICANTE = ?, COD_BARRA = ?, LC_RVDA = ?, LC_VDA = ?, "
            "LOGIN = COALESCE(?, LOGIN), SENHA = ?, SITE = ?, EMAIL = ?, DT_ATUA = ? WHERE cFABR = ?");
        G_CONEXAO.executar(G_SQL, {textoOuNulo(d.FABRICANTE), textoOuNulo(d.COD_BARRA), numeroOuNulo(d.LC_RVDA),
                                   numeroOuNulo(d.LC_VDA), textoOuNulo(d.LOGIN), senhaGuardada(d.SENHA, senha, chave),
                                   textoOuNulo(d.SITE), textoOuNulo(d.EMAIL), hojeIso(), *cFABR});
    }
    GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR(*cFABR, d.CRS);
    unidade.commit();
}

void GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR(long long cFABR, const QString& CRS)
{
    plataforma::passoComCodigo("E-0024-00060", "GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR", [&] {
        UnidadeTrabalho unidade;
        core::ConexaoDoEscopo conexao(MERIDANO);
        // Replacing the link means deleting first and inserting after, so repeated saves do not
        // pile up rows. The delete takes rows in any state, including those marked 'X'. With CRS
        // "12" one new row remains; with "0" or an empty text fornecedor returns nothing and the
        // manufacturer is left without a link.
        G_SQL = QStringLiteral("DELETE FROM sis_produto_fabr_fornecedor WHERE cFABR = ?");
        G_CONEXAO.executar(G_SQL, {cFABR});
        if (const auto crs = fornecedor(CRS)) {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            G_SQL = QStringLiteral(
                "INSERT INTO sis_produto_fabr_fornecedor (cFABR, CRS, CUS, DT_EM, HR_EM, SIT_REG) "
                "VALUES (?, ?, ?, ?, ?, 'E')");
            G_CONEXAO.executar(G_SQL,
                               {cFABR, *crs, codigoOuNulo(core::SESSAO().CUS), momento.dataIso(), momento.horaTexto()});
        }
        unidade.commit();
    });
}

void EXCLUIR_FABRICANTE(long long cFABR)
{
    // The manufacturer stays in its table, so GERAR_IDFAT still sees its code. Marking the link as
    // well frees the supplier: FORNECEDOR_DE_OUTRO_FABRICANTE looks at 'E' links alone. The unit
    // keeps the two updates from being stored one without the other.
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("UPDATE sis_produto_fabr SET SIT_REG = 'X' WHERE cFABR = ?");
    G_CONEXAO.executar(G_SQL, {cFABR});
    G_SQL = QStringLiteral("UPDATE sis_produto_fabr_fornecedor SET SIT_REG = 'X' WHERE cFABR = ?");
    G_CONEXAO.executar(G_SQL, {cFABR});
    unidade.commit();
}

// ---------------------------------------------------------------------------------------------
// Reads

Recordset PESQUISAR_FABRICANTES(const QString& texto, Casamento casamento)
{
    QString sql = QStringLiteral("SELECT cFABR, FABRICANTE, SITE, EMAIL FROM sis_produto_fabr WHERE SIT_REG = 'E'");
    Parametros valores;
    // With Nenhum the text is ignored and the active manufacturers are listed without a name
    // condition.
    if (casamento != Casamento::Nenhum) {
        sql += QStringLiteral(" AND FABRICANTE LIKE ?");
        valores.push_back(padraoLike(texto, casamento));
    }
    return services::consultarMeridano(sql + QStringLiteral(" ORDER BY cFABR"), valores);
}

Recordset LER_FABRICANTE(long long cFABR)
{
    // The FABR_ aliases keep the manufacturer's fields apart from the supplier's in one row:
    // X.EMAIL and A.EMAIL would otherwise share a name, and DETALHE_RAZAO reads this same row. The
    // left joins keep a manufacturer without a supplier. The final ORDER BY puts an active link
    // first, so with one 'X' and one 'E' link the LIMIT keeps the 'E' one.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT X.cFABR, X.FABRICANTE AS FABR_FABRICANTE, X.DT_EM AS FABR_DT_EM, X.DT_ATUA AS FABR_DT_ATUA, "
            "X.DT_UCTO AS FABR_DT_UCTO, X.COD_BARRA AS FABR_COD_BARRA, X.LC_RVDA AS FABR_LC_RVDA, "
            "X.LC_VDA AS FABR_LC_VDA, X.SITE AS FABR_SITE, X.EMAIL AS FABR_EMAIL, X.LOGIN AS FABR_LOGIN, "
            "XY.CRS AS LINK_CRS, A.CRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.NUMERO, A.COMPLEMENTO, A.CCE, "
            "A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, A.TELEFONE, A.EMAIL, A.CONTATO_PRINCIPAL, ") +
            COLUNAS_ENDERECO() +
            QStringLiteral(" FROM sis_produto_fabr X"
                           " LEFT JOIN sis_produto_fabr_fornecedor XY ON XY.cFABR = X.cFABR"
                           " LEFT JOIN sis_rs_fornecedor A ON A.CRS = XY.CRS") +
            JUNCOES_ENDERECO(ComplementoPor::Parte) +
            QStringLiteral(" WHERE X.cFABR = ? AND X.SIT_REG = 'E' ORDER BY XY.SIT_REG = 'E' DESC LIMIT 1"),
        {cFABR});
}

Recordset PESQUISAR_FORNECEDORES(const FiltroFornecedor& f)
{
    QString sql = selecaoFornecedor() + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    Parametros valores;
    using T = FiltroFornecedor::Tipo;
    // A name search with Nenhum fails this test and matches neither branch below, so it lists the
    // live suppliers without a further condition, just as Tipo::Nenhum does.
    if (f.tipo == T::Nome && f.casamento != Casamento::Nenhum) {
        sql += QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?");
        valores.push_back(padraoLike(f.texto, f.casamento));
    } else if (f.tipo == T::Fone) {
        sql += QStringLiteral(" AND A.FONE = ?");
        valores.push_back(f.texto);
    } else if (f.tipo == T::Documento) {
        // A column name cannot be bound as a value, so it is taken from this fixed list and
        // f.documento merely selects it. A name outside the list adds no condition.
        for (const char* coluna : {"CNPJ", "CPF", "RG", "IE"})
            if (f.documento == QLatin1String(coluna))
                sql += CONDICAO_DOCUMENTO(QLatin1String(coluna), f.documento, f.texto, valores);
    }
    return services::consultarMeridano(sql + QStringLiteral(" ORDER BY A.RAZAO_SOCIAL"), valores);
}

Recordset LER_FORNECEDOR(const QString& CRS)
{
    // There is no test of SIT_REG here, unlike in PESQUISAR_FORNECEDORES, so a supplier that is no
    // longer live can still be read by its code.
    return services::consultarMeridano(selecaoFornecedor() + QStringLiteral(" WHERE A.CRS = ? LIMIT 1"),
                                       {codigoOuNulo(CRS)});
}

Recordset LER_CONTATOS(const QString& CRS)
{
    return services::consultarMeridano(
        QStringLiteral("SELECT C.CTATO, C.NOME_CONTATO, C.CRS, C.FONE, C.CELULAR, C.SIT_REG, C.EMAIL, C.DT_UCTO, "
                       "C.DT_NIVER, C.DT_EM, C.CUS, B.IDtipoctato, B.TIPO_CONTATO, F.cCARGO, F.NOME_CARGO "
                       "FROM sis_rs_contato C "
                       "LEFT JOIN sis_rs_contato_tipo B ON C.IDtipoctato = B.IDtipoctato "
                       "LEFT JOIN ztr_cargo F ON F.cCARGO = C.cCARGO "
                       "WHERE C.CRS = ? AND C.SIT_REG = 'E'"),
        {codigoOuNulo(CRS)});
}

Recordset LER_DISTRIBUIDORES(long long cFABR)
{
    return services::consultarMeridano(QStringLiteral("SELECT D.DISTRIBUIDOR, D.CONTATO, D.FONE, D.SITE, D.PRODUTOS "
                                                      "FROM sis_srs_forn_distr_fabricante L "
                                                      "LEFT JOIN sis_srs_forn_distr D ON D.cDISTR = L.cDISTR "
                                                      "WHERE L.cFABR = ? AND L.SIT_REG = 'E'"),
                                       {cFABR});
}

Recordset LER_MARCAS(long long cFABR)
{
    return services::consultarMeridano(
        QStringLiteral("SELECT cMAR, cFABR, MARCA, RAMO_ATIVIDADE, SITE, PRODUTOS FROM sis_produto_fabr_marca "
                       "WHERE cFABR = ? AND SIT_REG = 'E'"),
        {cFABR});
}

Recordset LER_CATEGORIAS(long long cFABR)
{
    // The condition on E.cFABR drops rows without a matching brand, so that left join works as an
    // inner one. The joins on B and C do keep unmatched rows, and a category with two rows in C
    // would appear twice.
    return services::consultarMeridano(
        QStringLiteral("SELECT A.cCATEG, A.cMar, E.cFABR, B.CATEGORIA, B.EV, B.ER, B.EC, B.EP, B.EA, B.LC_RVDA, "
                       "B.LC_VDA, B.AT_COMGERAL, B.AT_KORVANTE, B.P_TEC, C.IDC "
                       "FROM sis_produto_fabr_marca_categoria A "
                       "LEFT JOIN sis_produto_fabr_marca E ON E.cMAR = A.cMar "
                       "LEFT JOIN sis_produto_estoque_cad_categoria B ON B.cCATEG = A.cCATEG "
                       "LEFT JOIN sis_produto_estoque_cad_categoria_idc C ON C.cCATEG = A.cCATEG "
                       "WHERE E.cFABR = ? AND A.SIT_REG = 'E'"),
        {cFABR});
}

Recordset LER_PRODUTOS(long long cFABR)
{
    // The left join keeps a product whose brand is not found; its MARCA is then Null.
    return services::consultarMeridano(
        QStringLiteral("SELECT A.cMAR, A.cFABR, A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC, B.MARCA "
                       "FROM sis_produto A LEFT JOIN sis_produto_fabr_marca B ON B.cMAR = A.cMAR "
                       "WHERE A.cFABR = ? AND A.SIT_REG = 'E'"),
        {cFABR});
}

QString TIPO_PRODUTO(const Valor& TC)
{
    if (TC.ehNulo()) return {};
    const QString t = TC.textoBruto();
    if (t == QLatin1String("E")) return QStringLiteral("ESTOQUE");
    if (t == QLatin1String("S")) return QStringLiteral("SERVIÇO");
    return QStringLiteral("N.INFORMADO");
}

std::optional<FabricanteExibido> BUSCAR_FABRICANTE(long long cFABR)
{
    const Recordset rs = LER_FABRICANTE(cFABR);
    if (rs.eof()) return std::nullopt;
    const auto texto = [&rs](const char* campo) { return rs[campo].ehNulo() ? QString() : rs[campo].texto(); };
    // Null stays apart from an empty text here, because MOSTRAR_DADOS leaves a label or box
    // untouched when the value is missing. The lambda above serves the fields that are overwritten
    // in any case.
    const auto talvez = [&rs](const char* campo) -> std::optional<QString> {
        if (rs[campo].ehNulo()) return std::nullopt;
        return rs[campo].texto();
    };
    // The values fill FabricanteExibido by position, in the order its fields are declared.
    // Neighbours mostly share a type, so two swapped lines would still compile and show, for
    // example, the resale margin as the sale margin.
    return FabricanteExibido{texto("FABR_FABRICANTE"),
                             valorFormatado(rs["FABR_LC_RVDA"]),
                             valorFormatado(rs["FABR_LC_VDA"]),
                             texto("FABR_SITE"),
                             texto("FABR_EMAIL"),
                             texto("FABR_LOGIN"),
                             rs["LINK_CRS"].ehNulo() ? QStringLiteral("0") : texto("LINK_CRS"),
                             talvez("FABR_DT_EM"),
                             talvez("FABR_DT_ATUA"),
                             talvez("FABR_DT_UCTO"),
                             talvez("FABR_COD_BARRA"),
                             DETALHE_RAZAO(rs)};
}

std::vector<LinhaRegistro> LINHAS_PRODUTOS(long long cFABR)
{
    const auto t = textoLido;
    std::vector<LinhaRegistro> linhas;
    // The cells are given in the grid's order, which differs from the SELECT's, and the raw TC is
    // turned into its label on the way.
    for (Recordset rs = LER_PRODUTOS(cFABR); !rs.eof(); rs.moveNext())
        linhas.push_back(linhaDe(
            {t(rs, "CODPROD"), t(rs, "CODIGO"), TIPO_PRODUTO(rs["TC"]), t(rs, "NOME_PRODUTO"), t(rs, "MARCA")}));
    return linhas;
}

std::vector<LinhaRegistro> LINHAS_FABRICANTES(const QString& texto, Casamento casamento)
{
    // The field names set the order of the cells, which must stay that of COLUNAS_FABRICANTE in
    // the search grid.
    return linhasLidas(PESQUISAR_FABRICANTES(texto, casamento), {"cFABR", "FABRICANTE", "SITE", "EMAIL"});
}

std::vector<LinhaRegistro> LINHAS_FORNECEDORES(const FiltroFornecedor& f)
{
    return LINHAS_RAZAO(PESQUISAR_FORNECEDORES(f));
}

std::optional<DetalheRazao> BUSCAR_DETALHE_FORNECEDOR(const QString& CRS)
{
    return DETALHE_RAZAO_LIDO(LER_FORNECEDOR(CRS));
}

std::vector<LinhaRegistro> LINHAS_CONTATOS(const QString& CRS)
{
    return linhasLidas(LER_CONTATOS(CRS), {"CTATO", "NOME_CONTATO", "FONE", "CELULAR", "EMAIL", "TIPO_CONTATO",
                                           "NOME_CARGO", "DT_NIVER", "DT_UCTO", "DT_EM"});
}

std::vector<LinhaRegistro> LINHAS_DISTRIBUIDORES(long long cFABR)
{
    return linhasLidas(LER_DISTRIBUIDORES(cFABR), {"DISTRIBUIDOR", "CONTATO", "FONE", "SITE", "PRODUTOS"});
}

std::vector<LinhaRegistro> LINHAS_MARCAS_FABRICANTE(long long cFABR)
{
    return linhasLidas(LER_MARCAS(cFABR), {"cMAR", "MARCA", "RAMO_ATIVIDADE", "SITE", "PRODUTOS"});
}

std::vector<LinhaRegistro> LINHAS_CATEGORIAS(long long cFABR)
{
    // Fields are picked by name, so this list and not the SELECT decides the columns: IDC is read
    // last in the query but shown before LC_RVDA. The category key must stay first, as the row is
    // keyed by it.
    return linhasLidas(LER_CATEGORIAS(cFABR), {"cCATEG", "CATEGORIA", "EV", "ER", "EC", "EP", "EA", "IDC", "LC_RVDA",
                                               "LC_VDA", "AT_COMGERAL", "AT_KORVANTE", "P_TEC"});
}

}  // namespace registers
