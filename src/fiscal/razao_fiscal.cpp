/*
 * Reads one registered party, or a customer's delivery address, as a single row whose fields are
 * looked up by column name. The TIPOS table turns a type number into a main table, its species
 * table and a column group; SQL_RAZAO_FISCAL builds the SELECT from that entry, and PRIMEIRA_LINHA
 * runs it and copies the first row into a RegistroRazao. Both readers share the address joins and
 * the runner, and answer nullopt when a code is not a number or no row is found. The statement
 * texts have one ? for the party's code, while table names and columns come from constants in the
 * code.
 */
#include "razao_fiscal.h"
#include "codigos.h"

#include "services/meridano.h"
#include "services/portoes.h"

#include "platform/db.h"
#include "platform/regras.h"

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// clang-format off
const TipoRazaoFiscal TIPOS[] = {
    {1, "sis_rs_cliente", "sis_rs_cliente_ESPECIE", 'a'},
    {2, "sis_rs_cliente", "sis_rs_cliente_ESPECIE", 'a'},
    {3, "SIS_RS_FUNCIONARIO", "SIS_RS_FUNCIONARIO_ESPECIE", 'b'},
    {4, "SIS_RS_FORNECEDOR", "SIS_RS_FORNECEDOR_ESPECIE", 'c'},
    {5, "SIS_RS_ORGAOPUBLICO", "SIS_RS_ORGAOPUBLICO_ESPECIE", 'd'},
    {6, "SIS_RS_TRANSPORTADORA", "SIS_RS_TRANSPORTADORA_ESPECIE", 'c'},
    {7, "SIS_RS_SOCIO", "SIS_RS_SOCIO_ESPECIE", 'e'},
    {8, "SIS_RS_INSTITUICAO_FINANCEIRA", "SIS_RS_INSTITUICAO_FINANCEIRA_ESPECIE", 'd'},
    {9, "SIS_RS_ADMINISTRADORA", "SIS_RS_ADMINISTRADORA_ESPECIE", 'd'},
    {10, "SIS_RS_EMPRESA", "SIS_RS_EMPRESA_ESPECIE", 'f'},
    {11, "SIS_RS_CONTABILIDADE", "SIS_RS_CONTABILIDADE_ESPECIE", 'g'},
    {12, "SIS_RS_RAZAOAUTO", "SIS_RS_RAZAOAUTO_ESPECIE", 'i'},
    {13, "SIS_RS_CONVIDADO", "SIS_RS_CONVIDADO_ESPECIE", 'i'},
    {14, "SIS_RS_AGENDA", "SIS_RS_AGENDA_ESPECIE", 'i'},
    {15, "SIS_RS_CONDOMINIO", "SIS_RS_CONDOMINIO_ESPECIE", 'i'},
    {16, "SIS_RS_ARMAZEM", "SIS_RS_ARMAZEM_ESPECIE", 'i'},
    {17, "SIS_RS_PSPUBLICO", "SIS_RS_PSPUBLICO_ESPECIE", 'i'},
    {18, "SIS_RS_CARTORIO", "SIS_RS_CARTORIO_ESPECIE", 'i'},
    {19, "SIS_RS_IGREJA", "SIS_RS_IGREJA_ESPECIE", 'i'},
    {20, "SIS_RS_CONSUMIDOR", "SIS_RS_CONSUMIDOR_ESPECIE", 'i'},
    {21, "SIS_RS_FUNDACAO", "SIS_RS_FUNDACAO_ESPECIE", 'i'},
    {22, "SIS_RS_ONG", "SIS_RS_ONG_ESPECIE", 'i'},
    {23, "SIS_RS_SEGURADORA", "SIS_RS_SEGURADORA_ESPECIE", 'i'},
    {24, "SIS_RS_AGIMOBILIARIO", "SIS_RS_AGIMOBILIARIO_ESPECIE", 'i'},
    {25, "SIS_RS_SINDICATO", "SIS_RS_SINDICATO_ESPECIE", 'i'},
    {26, "SIS_RS_PSSERVICO", "SIS_RS_PSSERVICO_ESPECIE", 'h'},
    {27, "SIS_RS_FORDIADIA", "SIS_RS_FORDIADIA_ESPECIE", 'i'},
    {28, "SIS_RS_FORESTRANGEIRO", "SIS_RS_FORESTRANGEIRO_ESPECIE", 'i'},
    {29, "SIS_RS_RENDA_GANHO", "SIS_RS_RENDA_GANHO_ESPECIE", 'i'},
    {30, "SIS_RS_DIADIA", "SIS_RS_DIADIA_ESPECIE", 'i'},
    {31, "SIS_RS_ENTREGADOR", "SIS_RS_ENTREGADOR_ESPECIE", 'i'},
    {32, "SIS_RS_FINTECH", "SIS_RS_FINTECH_ESPECIE", 'i'},
    {33, "SIS_RS_COBRANCA", "SIS_RS_COBRANCA_ESPECIE", 'i'},
    {34, "SIS_RS_FOLHAPAGTO", "SIS_RS_FOLHAPAGTO_ESPECIE", 'i'},
    {35, "SIS_RS_TAGPAG", "SIS_RS_TAGPAG_ESPECIE", 'i'},
    {36, "SIS_RS_FINANCEIRA", "SIS_RS_FINANCEIRA_ESPECIE", 'i'},
    {37, "SIS_RS_SAUDE", "SIS_RS_SAUDE_ESPECIE", 'i'},
    {38, "SIS_RS_HOSPEDAGEM", "SIS_RS_HOSPEDAGEM_ESPECIE", 'i'},
    {39, "SIS_RS_JURIDICO", "SIS_RS_JURIDICO_ESPECIE", 'i'},
    {40, "SIS_RS_FAMILIA", "SIS_RS_FAMILIA_ESPECIE", 'i'},
    {41, "SIS_RS_DESPACHANTE", "SIS_RS_DESPACHANTE_ESPECIE", 'i'},
    {42, "SIS_RS_IMPRENSA", "SIS_RS_IMPRENSA_ESPECIE", 'i'},
    {43, "SIS_RS_AGREMIACAO", "SIS_RS_AGREMIACAO_ESPECIE", 'i'},
    {44, "SIS_RS_LOCAL_EVENTO", "SIS_RS_LOCAL_EVENTO_ESPECIE", 'i'},
    {45, "SIS_RS_EDUCACAO", "SIS_RS_EDUCACAO_ESPECIE", 'i'},
    {46, "SIS_RS_EDUCACAO", "SIS_RS_EDUCACAO_ESPECIE", 'i'},
    {47, "SIS_RS_FACTORYNG", "SIS_RS_FACTORYNG_ESPECIE", 'i'},
    {48, "SIS_RS_ASSOCIADO", "SIS_RS_ASSOCIADO_ESPECIE", 'i'},
    {49, "SIS_RS_ALUNO", "SIS_RS_ALUNO_ESPECIE", 'i'},
};
// clang-format on

// The extra columns of each group of types.
const char* extras(char grupo)
{
    // Each list ends in a comma and a blank because SQL_RAZAO_FISCAL appends "A.CUS" straight
    // after it. Some names, such as A.CONTATO_PRINCIPAL, repeat a column of the common part; both
    // come from A, so either holds the same value.
    switch (grupo) {
        case 'a':
            return "A.CLISUB, A.NOME_FILIAL, A.CMZ, A.CNPJ, A.DT_UCTO, A.RG, A.IE, A.indIEDest, A.CPF, A.COND, "
                   "A.CONTATO_PRINCIPAL, A.DT_NIVER, A.CE_E, A.CE_F, ";
        case 'b':
            return "A.FANTASIA, A.RG, A.CPF, ";
        case 'c':
            return "A.NOME_FILIAL, A.CMZ, A.FANTASIA, A.RG, A.IE, A.indIEDest, A.CPF, A.CONTATO_PRINCIPAL, A.CNPJ, "
                   "A.DT_UCTO, ";
        case 'd':
            return "A.IE, A.CNPJ, ";
        case 'e':
            return "A.CPF, A.RG, ";
        case 'f':
            return "A.CNPJ, A.IE, A.indIEDest, A.NOME_FILIAL, A.CE_E, A.CE_F, ";
        case 'g':
            return "A.CONTATO_PRINCIPAL, A.CNPJ, ";
        case 'h':
            return "A.CONTATO_PRINCIPAL, A.IE, A.CNPJ, ";
        // Takes group 'i', the one most types belong to, and would also take a letter without a
        // case of its own.
        default:
            return "A.IE, A.CNPJ, ";
    }
}

// The address chain of a postal-code row C, with its complement D of the row's own CCE.
const QString ENDERECO = QStringLiteral(
    " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG"
    " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
    " LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO"
    " LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
    " LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun"
    " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
    " LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS");

// Binds exactly one value, so the SQL given here must contain exactly one ?.
std::optional<RegistroRazao> primeiraLinha(const QString& sql, long long crs)
{
    return PRIMEIRA_LINHA(sql, {crs});
}

}  // namespace

// The answer points into the constant table: it stays valid for the whole run and must not be
// deleted. Null means that the text is no number or that no entry has it.
const TipoRazaoFiscal* TIPO_RAZAO_FISCAL(const QString& IDtRS)
{
    const auto n = plataforma::regras::inteiro(IDtRS);
    // Text with blanks around it is refused even if its number could be read, so " 4" finds
    // nothing while "4" finds the supplier entry.
    if (!n || IDtRS.trimmed() != IDtRS) return nullptr;
    for (const TipoRazaoFiscal& t : TIPOS)
        if (t.IDtRS == *n) return &t;
    return nullptr;
}

// The aliases tie the pieces together: a column of K, K1 or L may be selected only for the types
// whose joins are added further down. A condition that changes in the column part must change in
// the join part too.
QString SQL_RAZAO_FISCAL(const TipoRazaoFiscal& t)
{
    // Types 1 and 4 are the ones with a fiscal table of their own. Type 2 reads the same main
    // table as type 1 but gets none of these columns.
    const bool fiscal = t.IDtRS == 1 || t.IDtRS == 4;
    QString sql = QStringLiteral(
                      "SELECT A.CRS, A.IDeRS, A.RAZAO_SOCIAL, A.ETIQUETA, A.NUMERO, A.COMPLEMENTO, A.CCE, "
                      "A.CLASSE, A.CONTATO_PRINCIPAL, A.FANTASIA, A.TELEFONE, A.EMAIL, A.DT_EM, A.HR_EM, ") +
                  QLatin1String(extras(t.grupo)) +
                  QStringLiteral("A.CUS, A.DT_ATUA, A.SPS, A.SIT_REG, E.IDcRS, E.CADASTRO, G.IDtRS, G.TIPO_RS, ");
    // For these two types only the columns are left out; the species table is still joined as H.
    if (t.IDtRS != 11 && t.IDtRS != 26) sql += QStringLiteral("H.IDeRS, H.ESPECIE_RS, ");
    sql += QStringLiteral(
        "C.IDcep, C.CEP, C.ENDERECO, D.CCE, D.NOME_CCE, W.CLG, W.LOGRADOURO, B.cBAIRRO, B.BAIRRO, "
        "R.cREGIAO, R.REGIAO, S.cMun, S.CIDADE, S1.DDD, F.cUF, F.UF, F.ESTADO, P.cPAIS, P.PAIS, ");
    // K stands for a different table in each branch, the customer's fiscal data for type 1 and the
    // supplier's for type 4, and the supplier's list is the shorter one.
    if (t.IDtRS == 1)
        sql += QStringLiteral(
            "K.IDcnae, K.CRT, K.ATPROP, K.cNATJUR, K.EMAIL_NFe, K.CVL4, K.DT_SITF, K.SIT_FISCALCAD, "
            "K.IND, ");
    else if (t.IDtRS == 4) sql += QStringLiteral("K.IDcnae, K.CRT, ");
    if (fiscal)
        sql += QStringLiteral(
            "K1.REGIME_TRIBUTARIO, K1.TICMS, K1.pSN, K1.pCSOCIAL, K1.pPIS, K1.pCOFINS, "
            "L.cPARTN, L.PARTN, L.TCPART, L.ICPART, ");
    // ENDERECO has to follow the join of C, since its first conditions read C.CLG and C.cBAIRRO.
    // All joins are left joins, so a party without an address, species or status is still
    // returned, with nulls in those columns.
    sql += QStringLiteral("Z.SPS, Z.STATUS FROM ") + QLatin1String(t.tabela) +
           QStringLiteral(
               " A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS"
               " LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS"
               " LEFT JOIN ") +
           QLatin1String(t.especie) +
           QStringLiteral(
               " H ON H.IDeRS = A.IDeRS"
               " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep"
               " LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE") +
           ENDERECO;
    if (t.IDtRS == 1) sql += QStringLiteral(" LEFT JOIN sis_rs_cliente_fiscal K ON K.CRS = A.CRS");
    else if (t.IDtRS == 4) sql += QStringLiteral(" LEFT JOIN SIS_RS_FORNECEDOR_FISCAL K ON K.CRS = A.CRS");
    // K1 is found through K.CRT, so this text must come after the join that defines K.
    if (fiscal)
        sql += QStringLiteral(
            " LEFT JOIN FISCALZTR_CRT K1 ON K1.CRT = K.CRT"
            " LEFT JOIN SIS_PRODUTO_PARTN L ON L.CRS = A.CRS");
    sql += QStringLiteral(" LEFT JOIN ztr_status Z ON A.SPS = Z.SPS WHERE A.SIT_REG = 'E' AND A.CRS = ? ORDER BY ");
    // A city with two area codes, or a party with several rows in L, multiplies the result. The
    // order makes the choice repeatable: of the codes 11 and 12, the row with 11 is kept. L may be
    // named only where it was joined, hence the two forms.
    sql += fiscal ? QStringLiteral("L.cPARTN, S1.DDD LIMIT 1") : QStringLiteral("S1.DDD LIMIT 1");
    return sql;
}

std::optional<RegistroRazao> PRIMEIRA_LINHA(const QString& sql, const plataforma::Parametros& valores)
{
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    std::vector<Valor> campos;
    // Values are taken by position, so entry i belongs to column i, which the lookup by name
    // relies on.
    for (int i = 0; i < rs.colunas().size(); ++i) campos.push_back(rs.campo(i));
    return RegistroRazao(rs.colunas(), std::move(campos));
}

// Both lists must have the same length and order; this is not checked here.
RegistroRazao::RegistroRazao(QStringList colunas, std::vector<Valor> valores)
    : colunas_(std::move(colunas)), valores_(std::move(valores))
{
}

// Tells a column that was not selected from one that is null, which operator[] alone cannot do.
// The species columns, for example, are absent for type 11.
bool RegistroRazao::tem(const QString& coluna) const
{
    for (const QString& c : colunas_)
        if (c.compare(coluna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The first match from the left wins. CCE, IDeRS and SPS are selected from A before the joined
// tables repeat them, so the party's own value is found even when the join matched nothing. The
// reference points into this record and must not outlive it.
const Valor& RegistroRazao::operator[](const QString& coluna) const
{
    // Static because a reference to it is returned; a plain local would be gone by then.
    static const Valor NULO;
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].compare(coluna, Qt::CaseInsensitive) == 0) return valores_[static_cast<size_t>(i)];
    return NULO;
}

// An unknown type, a code that is not a number and a code without a live row all give the same
// nullopt. For "4" and "27" the query reads SIS_RS_FORNECEDOR with its fiscal joins, for CRS 27.
std::optional<RegistroRazao> LER_RAZAO_FISCAL(const QString& IDtRS, const QString& CRS)
{
    const TipoRazaoFiscal* tipo = TIPO_RAZAO_FISCAL(IDtRS);
    const auto crs = plataforma::regras::inteiro(CRS);
    if (!tipo || !crs) return std::nullopt;
    return primeiraLinha(SQL_RAZAO_FISCAL(*tipo), *crs);
}

std::optional<RegistroRazao> LER_ENTREGA_CLIENTE(const QString& CRS)
{
    const auto crs = plataforma::regras::inteiro(CRS);
    if (!crs) return std::nullopt;
    // The _EE endings keep these names apart from the party's own, so CEP_EE and CEP can be used
    // side by side. S1 is not selected here; it serves only the ORDER BY that picks one row when a
    // city has several area codes.
    return primeiraLinha(
        QStringLiteral(
            "SELECT C.CEP AS CEP_EE, A.IDcep AS IDcep_EE, P.cPAIS AS CPAIS_EE, P.PAIS AS Pais_EE, F.cUF AS CUF_EE, "
            "F.UF AS UF_EE, F.ESTADO AS ESTADO_EE, S.cMun AS CMUN_EE, S.CIDADE AS CIDADE_EE, B.cBAIRRO AS cBAIRRO_EE, "
            "B.BAIRRO AS BAIRRO_EE, R.cREGIAO AS cREGIAO_EE, R.REGIAO AS REGIAO_EE, W.CLG AS CLG_EE, "
            "W.LOGRADOURO AS LOGRADOURO_EE, C.ENDERECO AS ENDERECO_EE, A.NUMERO AS NUMERO_EE, A.CCE AS CCE_EE, "
            "D.NOME_CCE AS NOME_CCE_EE, A.COMPLEMENTO AS COMPLEMENTO_EE, A.CNPJ AS CNPJ_EE, A.IE AS IE_EE "
            "FROM SIS_RS_CLIENTE_ENTREGA A"
            " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep"
            " LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE") +
            ENDERECO + QStringLiteral(" WHERE A.CRS = ? ORDER BY S1.DDD LIMIT 1"),
        *crs);
}

// The codes are compared as exact text, so an empty or unlisted indicator gives an empty string
// rather than an error.
QString TEXTO_INDICADOR_IE(const QString& indIEDest)
{
    if (indIEDest == INDIEDEST_CONTRIBUINTE.texto()) return QStringLiteral("1-CONTRIBUINTE DO ICMS");
    if (indIEDest == INDIEDEST_ISENTO.texto()) return QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS");
    if (indIEDest == INDIEDEST_NAO_CONTRIBUINTE.texto())
        return QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE");
    return {};
}

}  // namespace fiscal
