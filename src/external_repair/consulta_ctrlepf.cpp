/*
 * Builds the external-repair lists: a SELECT put together from fixed pieces and the typed filters,
 * run once, with each row turned into the texts of a grid line. The kind of list picks a variant
 * (columns, joins, fixed condition) and a matching table of grid columns, whose cells name the
 * statement's columns. The statement and its values grow side by side in the shared G_SQL and
 * G_SQL_VALORES, which MONTAR_CONSULTA_CTRLEPF resets. The filter builders just append, so they
 * must run after its WHERE and before its ORDER BY.
 */
#include "consulta_ctrlepf.h"

#include "core/conexao.h"

#include "services/filtro_data.h"

#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <map>
#include <set>

namespace external_repair {

using plataforma::Decimal;
using plataforma::Valor;
using services::grade::CENTRO;
using services::grade::ESQUERDA;

namespace {

// What an empty masked date field holds. dataDigitada treats it like an empty text, so an
// untouched field adds no condition instead of being read as a bad date.
const QString DATA_VAZIA = QStringLiteral("__/__/____");
constexpr int ESQ_BAIXO = 2;  // left, bottom

// A condition and its value appended to the statement being built.
void condicao(const QString& texto, const Valor& valor)
{
    // The text and its value must be appended together: placeholders are matched by position, and
    // one without the other would shift each later value onto the wrong column. The leading AND
    // counts on a WHERE already being in the statement.
    G_SQL += QStringLiteral(" AND ") + texto + QStringLiteral(" = ?");
    G_SQL_VALORES.push_back(valor);
}

void nada()
{
    // A condition that is false for each row. It has no placeholder, so no value goes with it, and
    // the statement stays valid for the filters that follow.
    G_SQL += QStringLiteral(" AND 1 = 0");
}

// A typed or stored whole number compared as a number; a text that is none matches nothing.
void numero(const QString& coluna, const QString& texto)
{
    // An unreadable number empties the list instead of dropping the filter, so a mistyped code
    // does not show the user the whole table.
    const auto n = plataforma::texto::lerInteiro(texto);
    if (!n) return nada();
    condicao(coluna, *n);
}

// A typed date "dd/mm/yyyy"; one that is no date matches nothing.
void data(const QString& coluna, const QString& texto)
{
    // The text must be a real calendar day in this exact form: 31/02/2023 is refused and the list
    // comes out empty.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return nada();
    condicao(coluna, d);
}

bool dataDigitada(const QString& texto)
{
    return !texto.isEmpty() && texto != DATA_VAZIA;
}

// ----- the statements of the lists

// The joins, each on the aliases joined before it.
const char* const J_A1B = " LEFT JOIN os_ctrlepf_ztrccsf A1B ON A1B.cCSF = A.cCSF";
const char* const J_A1C = " LEFT JOIN os_ctrlepf_ztrposreparo A1C ON A1C.sREP = A.sREP";
// B carries the unit's product, entry and account codes, so the joins on P, P1, P2, K and FL have
// to come after it. As left joins they keep a record whose order or product is not found, with
// nulls in those columns.
const char* const J_B = " LEFT JOIN OS B ON B.NR_OS = A.NR_OS";
const char* const J_BF = " LEFT JOIN fiscal_lfrelretorno BF ON BF.NR_OS = A.NR_OS";
const char* const J_BF1 = " LEFT JOIN fin_occ BF1 ON BF1.NR_OCC = BF.NR_OCC";
// The entry document is reached through the order's RMR, and F and F3 then hang from it. Where
// several rows share a key, a record is repeated once for each, which the total in LISTAR_CTRLEPF
// allows for.
const char* const J_FL = " LEFT JOIN fiscal_arqlf_arqentrada FL ON FL.RMR = B.RMR";
const char* const J_F = " LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = FL.NR_FISCAL";
const char* const J_F3 = " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = FL.NR_FISCAL";
const char* const J_P = " LEFT JOIN sis_produto P ON P.CODPROD = B.CODPROD";
const char* const J_P1 = " LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = B.CODPROD";
const char* const J_P2 = " LEFT JOIN sis_produto_servico P2 ON P2.CODPROD = B.CODPROD";
const char* const J_S = " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor";
// the customer: the entry document's party, or (the dispatch list) the entry item's
const char* const J_R = " LEFT JOIN sis_rs_cliente R ON R.cRS = F.cRS";
// Uses the alias R like the join above it, so a variant can take just one of the two. The select
// lists then read R.RAZAO_SOCIAL without caring which.
const char* const J_R_ITEM = " LEFT JOIN sis_rs_cliente R ON R.cRS = BF.cRS";
const char* const J_K = " LEFT JOIN OSZTR_CONTA K ON K.cCSP = B.cCSP";
const char* const J_B1 = " LEFT JOIN os_arquivo_posicao B1 ON B1.NR_OS = A.NR_OS";
const char* const J_E1 = " LEFT JOIN os_ctrlepf_envio E1 ON E1.NR_ENVIO = A.NR_ENVIO";
const char* const J_EF = " LEFT JOIN sis_rs_fornecedor EF ON EF.cRS = E1.cRS";
const char* const J_E2 = " LEFT JOIN os_ctrlepf_rmt E2 ON E2.NR_RMT = A.NR_RMT";
// The way out runs from the remittance's RMX to the exit document, then to its own invoice and to
// the exit control with its kind and protocol. Before the record has a remittance, E2 and all that
// hangs from it are null.
const char* const J_FR = " LEFT JOIN fiscal_arqlf_arqsaida FR ON FR.RMX = E2.RMX";
const char* const J_NR = " LEFT JOIN fiscal_arqlf_nfe_proprio NR ON NR.NR_FISCAL = FR.NR_FISCAL";
const char* const J_B4 = " LEFT JOIN derec_ctrls_arqpedido B4 ON B4.NR_FISCAL = FR.NR_FISCAL";
const char* const J_B5 = " LEFT JOIN derec_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS";
const char* const J_B6 = " LEFT JOIN derec_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS";
const char* const J_B7 = " LEFT JOIN derec_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM";
// the supplier's payable and the customer's billing: billed record, invoice, billing document,
// receivable
const char* const J_FD = " LEFT JOIN fin_despesa FD ON FD.NR_DESPESA = A.NR_DESPESA";
// A chain in which each join needs the one before: order to billed record, then invoice, billing
// document and receivable. FC2 and FC3 both hang from FC1, so an order not yet billed has nulls
// from FC1 to FC6.
const char* const J_FC1 = " LEFT JOIN fatlog_arqrelfat_serv FC1 ON FC1.NR_OS = A.NR_OS";
const char* const J_FC2 = " LEFT JOIN fatlog_arqrelfat FC2 ON FC2.IDFat = FC1.IDFat";
const char* const J_FC3 = " LEFT JOIN fatlog_fatfiscal_relfat FC3 ON FC3.IDFat = FC1.IDFat";
const char* const J_FC4 = " LEFT JOIN fatlog_faturamento_relfat FC4 ON FC4.NR_FAT = FC3.NR_FAT";
const char* const J_FC5 = " LEFT JOIN fatlog_faturamento FC5 ON FC5.nFat = FC4.nFat";
const char* const J_FC6 = " LEFT JOIN fin_receita FC6 ON FC6.nFAT = FC5.nFat";
const char* const J_Z = " LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS";

// The columns the lists share after the record's own ones.
#define COLUNAS_SERVICO "B.CCSP, B.CODPROD, B.CTRL_INTERNO, B.SERIE_PECA, B.SERIAL_CLIENTE, B.DM, B.SIT_ITEM, "
// These groups are joined to their neighbours as string literals when compiled. Each ends in a
// comma and a space, so another column must follow it in the select list.
#define COLUNAS_PRODUTO "P.CODIGO, P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, "
// The dispatch's number gets its own name because the lists also select A.NR_ENVIO, and the grid
// finds its columns by name.
#define COLUNAS_SAIDA                                                                    \
    "E1.NR_ENVIO AS NR_ENVIO_E1, E1.IDtRS AS IDtFOR, E1.cRS AS cFOR, E1.CMZ AS CMZFOR, " \
    "EF.RAZAO_SOCIAL AS FORNECEDOR, "
#define COLUNAS_CONTROLE "B4.NR_CTRLS, B5.IDtCTRLS, B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, B7.HR_FIN, "

// The pieces by which one list's statement differs from another's. fixa holds the WHERE that the
// appended conditions rely on, and a report code that is not in relatorios adds no condition.
struct Variante {
    const char* colunas;
    std::vector<const char*> juncoes;
    const char* fixa;
    std::map<QString, const char*> relatorios;  // report code → its condition
    const char* cliente;                        // the customer's code
    const char* fiscalEntrada;                  // the entry fiscal document's number, one value
};

// The variants are built on the first call and live as long as the program, so the reference
// handed out stays valid. They are filled in order, and geral copies from pendencia, which
// therefore has to stand above it.
const Variante& variante(ListaCtrlepf lista)
{
    static const char* const ATIVOS = " WHERE A.SIT_REG = 'E'";
    // Broader than ATIVOS, since it lets through other marks besides 'E'. A null SIT_REG passes
    // neither test, because SQL does not count a comparison with null as true.
    static const char* const NAO_CANCELADOS = " WHERE A.SIT_REG <> 'X'";
    static const char* const FISCAL_ENTRADA = "FL.NR_FISCAL = ?";
    // The status ranges include both ends. Report 130 takes 380 to 383 and 131 goes on from 384 to
    // 399, while 116 and 117 overlap at 390, so a record at that status is listed by both.
    static const Variante pendencia{
        "A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_OS, A.PROTOCOLO, A.sREP, A.cCSF, A.FORNECEDOR_INFORMOU, A.DT_EM, A.HR_EM, "
        "A.NR_ENVIO, A.SPS, A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, " COLUNAS_SERVICO
        "BF.RMR, BF.NR_NFE, BF.DT_NFE, BF.NR_OCC, BF1.OCC, FL.NR_FISCAL, F.IDtRS, F.cRS, F.CMZ, F3.NR_DF, "
        "F3.DT_EM AS DT_DF, " COLUNAS_PRODUTO
        "S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, B1.SPS AS SSERV, " COLUNAS_SAIDA
        "E2.NR_RMT, E2.RMX, FR.NR_FISCAL AS NR_FISCAL_SAIDA, NR.NR_DF AS NR_NFRMT, NR.DT_DF AS "
        "DT_NFRMT, " COLUNAS_CONTROLE "Z.STATUS",
        {J_A1B, J_A1C, J_B,  J_BF, J_BF1, J_FL, J_F,  J_F3, J_P,  J_P1, J_S,  J_R,
         J_K,   J_B1,  J_E1, J_EF, J_E2,  J_FR, J_NR, J_B4, J_B5, J_B6, J_B7, J_Z},
        ATIVOS,
        {{"130", " AND A.SPS BETWEEN 380 AND 383"},
         {"131", " AND A.SPS BETWEEN 384 AND 399"},
         {"112", " AND A.SPS BETWEEN 384 AND 399"},
         {"113", " AND A.SPS = 384"},
         {"114", " AND A.SPS BETWEEN 385 AND 386"},
         {"115", " AND A.SPS BETWEEN 387 AND 398"},
         {"116", " AND A.SPS BETWEEN 387 AND 390"},
         {"117", " AND A.SPS BETWEEN 390 AND 399"},
         {"118", " AND A.SPS = 398"}},
        "F.cRS",
        FISCAL_ENTRADA};
    // Takes the customer and the entry note from BF and leaves out FL, F and F3. NR_FISCAL is the
    // exit document here, while in the pending and general lists that name is the entry document.
    // Reports 112 and 117 stop at 398, where the pending list goes on to 399.
    static const Variante envio{
        "A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_OS, A.PROTOCOLO, A.sREP, A.cCSF, A.FORNECEDOR_INFORMOU, A.DT_EM, A.HR_EM, "
        "A.NR_ENVIO, A.SPS, A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, " COLUNAS_SERVICO
        "BF.IDtRS, BF.cRS, BF.CMZ, BF.RMR, BF.NR_NFE, BF.DT_NFE, BF.NR_OCC, BF1.OCC, " COLUNAS_PRODUTO
        "P2.OBS_TECREPARO, P2.vPRODUTO, S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, B1.SPS AS SSERV, " COLUNAS_SAIDA
        "E2.NR_RMT, E2.RMX, FR.NR_FISCAL, NR.NR_DF AS NR_NFRMT, NR.DT_DF AS DT_NFRMT, " COLUNAS_CONTROLE "Z.STATUS",
        {J_B,  J_A1B, J_A1C, J_BF, J_BF1, J_P,  J_P1, J_P2, J_S,  J_R_ITEM, J_K,
         J_B1, J_E1,  J_EF,  J_E2, J_FR,  J_NR, J_B4, J_B5, J_B6, J_B7,     J_Z},
        ATIVOS,
        {{"111", " AND A.SPS BETWEEN 380 AND 383"},
         {"150", " AND A.SPS BETWEEN 380 AND 383"},
         {"112", " AND A.SPS BETWEEN 384 AND 398"},
         {"113", " AND A.SPS = 384"},
         {"114", " AND A.SPS BETWEEN 385 AND 386"},
         {"115", " AND A.SPS BETWEEN 387 AND 398"},
         {"116", " AND A.SPS BETWEEN 387 AND 390"},
         {"117", " AND A.SPS BETWEEN 390 AND 398"},
         {"118", " AND A.SPS = 398"}},
        "BF.cRS",
        // the dispatch list does not join the entry fiscal document
        "EXISTS (SELECT 1 FROM fiscal_arqlf_arqentrada FL WHERE FL.RMR = B.RMR AND FL.NR_FISCAL = ?)"};
    // Adds the return note, expense and supplier invoice of the record to the pending list's
    // joins. Because the joins are shared, removing one from pendencia breaks a column here too.
    // RMR is the record's own, not the entry note's.
    static const Variante geral{
        "A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_OS, A.PROTOCOLO, A.sREP, A.cCSF, A.FORNECEDOR_INFORMOU, A.DT_EM, A.HR_EM, "
        "A.NR_ENVIO, A.SPS, A.RMR, A.NR_NFR, A.DT_NFR, A.NR_DESPESA, A.NR_NFFAT, A.DT_NFFAT, A.SIT_PAG, A.vFATURA, "
        "A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, " COLUNAS_SERVICO
        "BF.NR_NFE, BF.DT_NFE, BF.NR_OCC, BF1.OCC, FL.NR_FISCAL, F.IDtRS, F.cRS, F.CMZ, F3.NR_FISCAL AS "
        "PRENFE, " COLUNAS_PRODUTO "S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, B1.SPS AS SSERV, " COLUNAS_SAIDA
        "E2.NR_RMT, E2.RMX, FR.NR_FISCAL AS NR_FISCAL_SAIDA, NR.NR_DF AS NR_NFRMT, NR.DT_DF AS "
        "DT_NFRMT, " COLUNAS_CONTROLE "Z.STATUS",
        pendencia.juncoes,
        NAO_CANCELADOS,
        // the query's 132 lists the paid records only
        {{"121", " AND A.SIT_PAG = '2'"}, {"132", " AND A.SIT_PAG = 1"}, {"135", " AND A.SIT_PAG = '1'"}},
        "F.cRS",
        FISCAL_ENTRADA};
    // The one variant with the expense and billing joins, which its money and due-date columns
    // read. The record's NR_RMT and RMR keep the plain names, and the joined ones are renamed so
    // that a search by name finds the record's. No report code narrows it.
    static const Variante gerencia{
        "A.NR_CTRLEPF, A.IDtCTRLEPF, A.cCSF, A.NR_OS, A.NR_ENVIO, A.NR_RMT, A.sREP, A.vSERV, A.vDESCONTO, A.vTERZ, "
        "A.vFRETE, A.vDESC, A.vOUTROS, A.vFATURA, A.RMR, A.NR_NFR, A.DT_NFR, A.SIT_PAG, A.NR_NFFAT, "
        "A.DT_NFFAT, " COLUNAS_SERVICO
        "BF.RMR AS RMR_ENTRADA, BF.NR_NFE, BF.DT_NFE, BF.NR_OCC, BF1.OCC, FL.NR_FISCAL, F.IDtRS, F.cRS, "
        "F.CMZ, F3.NR_DF, F3.DT_EM AS DT_DF, " COLUNAS_PRODUTO
        "S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, "
        "B1.SPS AS SSERV, " COLUNAS_SAIDA
        "E2.NR_RMT AS NR_RMT_E2, E2.RMX, FR.NR_FISCAL AS NR_FISCAL_SAIDA, NR.NR_DF AS NR_NFRMT, "
        "NR.DT_DF AS DT_NFRMT, " COLUNAS_CONTROLE
        "FD.DT_VCTO AS DT_DESPESA, FC1.IDFat, FC2.vFat AS VreceitaCLI, FC3.NR_FAT, FC4.nFat, "
        "FC5.NR_NFFat AS NR_NFFat_CLI, FC5.DT_NFFat AS DT_NFFat_CLI, FC6.DT_VCTO AS DTPG_CLI, Z.STATUS",
        {J_B,  J_BF, J_BF1, J_FL, J_F,  J_F3, J_P,  J_P1,  J_S,   J_R,   J_K,   J_B1,  J_E1,  J_EF, J_E2,
         J_FR, J_NR, J_B4,  J_B5, J_B6, J_B7, J_FD, J_FC1, J_FC2, J_FC3, J_FC4, J_FC5, J_FC6, J_Z},
        NAO_CANCELADOS,
        {},
        "F.cRS",
        FISCAL_ENTRADA};
    // Nenhuma gets the pending variant, so there is a statement to answer with for any list;
    // LISTAR_CTRLEPF still returns nothing for it, as it has no grid columns.
    switch (lista) {
        case ListaCtrlepf::EnvioRemessa:
            return envio;
        case ListaCtrlepf::Geral:
            return geral;
        case ListaCtrlepf::Gerencia:
            return gerencia;
        case ListaCtrlepf::Pendencia:
        case ListaCtrlepf::Nenhuma:
            break;
    }
    return pendencia;
}

#undef COLUNAS_SERVICO
#undef COLUNAS_PRODUTO
#undef COLUNAS_SAIDA
#undef COLUNAS_CONTROLE

// ----- the cells

using T = CelulaCtrlepf::Tipo;

// A null date shows as an empty text, so no day appears where none is stored.
QString dataDe(const Valor& v)
{
    return v.ehNulo() ? QString() : plataforma::texto::data(v.data());
}

// A document's number in nine digits (more when it has more), as the mask "000000000" shows it;
// a whole number not below zero is written at once.
QString nove(const Valor& v)
{
    if (v.ehNulo()) return {};
    // The short way pads with zeros: 1234 becomes 000001234, and 1234567890 has ten digits and
    // stays as it is. A negative number, or a value not held as a whole number, goes through the
    // mask instead.
    if (v.tipo() == Valor::Tipo::Inteiro && v.inteiro() >= 0) {
        QString r = QString::number(v.inteiro());
        if (r.size() < 9) r.prepend(QString(9 - r.size(), QLatin1Char('0')));
        return r;
    }
    return plataforma::texto::formatarTexto(v.texto(), QStringLiteral("000000000"));
}

// A money value as the mask "##,###,##0.00" shows it: rounded half away from zero to the cent,
// the thousands of the whole part grouped by points, a decimal comma, and a "-" before a value
// still below zero once rounded. Written at once rather than through the mask's reader, which
// every cell of a long list paid for again.
QString dinheiroDe(const Decimal& valor)
{
    // 1234567.5 arrives as 1234567.50. The last three characters are the point and the cents,
    // which leaves 1234567 as the whole part, and the result is 1.234.567,50. The fixed two
    // decimals are what make cutting by position possible.
    const QString plano = valor.textoPonto(2);  // "[-]d…d.dd", no sign on a value rounded to zero
    const bool menos = plano.startsWith(QLatin1Char('-'));
    const QStringView digitos = QStringView(plano).mid(menos ? 1 : 0);
    const QStringView inteira = digitos.first(digitos.size() - 3), fracao = digitos.last(2);
    QString r;
    r.reserve(plano.size() + inteira.size() / 3);
    if (menos) r += QLatin1Char('-');
    for (qsizetype i = 0; i < inteira.size(); ++i) {
        // A point goes in when a multiple of three digits remains: in 1234567 before the 2 and
        // before the 5. The test for i > 0 keeps 123456 from starting with a point.
        if (i > 0 && (inteira.size() - i) % 3 == 0) r += QLatin1Char('.');
        r += inteira[i];
    }
    r += QLatin1Char(',');
    r += fracao;
    return r;
}

QString valor(const Valor& v)
{
    // A missing amount leaves the cell empty, while a stored zero shows as 0,00.
    return v.ehNulo() ? QString() : dinheiroDe(v.decimal());
}

// Where a cell's fields stand in the statement's columns (-1: the statement has no such column;
// reading it is runtime error 3265).
struct PosicoesCelula {
    // campo is the cell's first column and outro the second, which is used by the kinds that join
    // or subtract two values.
    int campo = -1;
    int outro = -1;
};

// Turns one cell of the current row into text. The positions in p must have been found for the
// same statement the row comes from. numeroLinha and hoje are passed in because the row number and
// the age in days are not in the database.
QString celula(const plataforma::db::LinhaLida& l, const CelulaCtrlepf& c, const PosicoesCelula& p,
               long long numeroLinha, const QDate& hoje)
{
    switch (c.tipo) {
        case T::Item:
            return QString::number(numeroLinha);
        case T::Campo:
            return l.texto(p.campo);
        case T::Data:
            return dataDe(l.valor(p.campo));
        // Counts from the stored day to hoje: a record of the 10th seen on the 15th shows 5, one
        // of today 0, and a later day a negative number.
        case T::Dias: {
            const Valor d = l.valor(p.campo);
            return d.ehNulo() ? QString() : QString::number(d.data().daysTo(hoje));
        }
        case T::NotaComData:
            return NOTA_COM_DATA(l.valor(p.campo), l.valor(p.outro));
        case T::NotaComNumero:
            return NOTA_COM_NUMERO(l.valor(p.campo), l.valor(p.outro));
        // Joins a code and its text, as in 383-REMESSA CTRLEPF CONCLUIDA. Without the first value
        // the cell is empty even if the second is there; without the second the first stands
        // alone, with no hyphen.
        case T::TipoNumero: {
            const Valor tipo = l.valor(p.campo);
            if (tipo.ehNulo()) return {};
            const Valor nr = l.valor(p.outro);
            return nr.ehNulo() ? tipo.texto() : tipo.texto() + QStringLiteral("-") + nr.texto();
        }
        case T::Valor:
            return valor(l.valor(p.campo));
        // The first column less the second: 500,00 received against an invoice of 320,00 gives
        // 180,00. With nothing received yet the same invoice shows -320,00, so an unbilled order
        // looks like a loss.
        case T::Lucro:
            // each row its own amounts: a missing one counts as zero
            return dinheiroDe(l.valor(p.campo).decimal() - l.valor(p.outro).decimal());
    }
    return {};
}

// The builders from here on keep the column tables short. The row number is counted, not read, so
// this one names no column.
CelulaCtrlepf item()
{
    return {T::Item};
}
CelulaCtrlepf campo(const char* nome)
{
    return {T::Campo, nome};
}
// Shares its name with the filter's data above; the number of arguments tells them apart, two for
// a condition and one for a grid cell.
CelulaCtrlepf data(const char* nome)
{
    return {T::Data, nome};
}
CelulaCtrlepf dias(const char* nome)
{
    return {T::Dias, nome};
}
// The number comes first and the date second, the order in which celula hands them on. In this
// kind the date decides whether anything is shown; in notaComNumero the number does.
CelulaCtrlepf notaComData(const char* numero_, const char* dia)
{
    return {T::NotaComData, numero_, dia};
}
CelulaCtrlepf notaComNumero(const char* numero_, const char* dia)
{
    return {T::NotaComNumero, numero_, dia};
}
CelulaCtrlepf dinheiro(const char* nome)
{
    return {T::Valor, nome};
}

// The first 27 columns the pending list and the general list share (the unit, its entry note,
// its dispatch, remittance and exit).
#define COLUNAS_PENDENCIA                                                                                           \
    {"ITEM", 900, CENTRO, item()}, {"OS", 1000, CENTRO, campo("NR_OS")},                                            \
        {"CTRLEPF", 1000, ESQUERDA, campo("NR_CTRLEPF")},                                                           \
        {"DESCRICAO PRODUTO", 5000, ESQUERDA, campo("NOME_PRODUTO")},                                               \
        {"PN CLIENTE", 1500, ESQUERDA, campo("PN_CLIENTE")}, {"SERIE", 2500, ESQ_BAIXO, campo("SERIE_PECA")},       \
        {"CTRLI", 1000, CENTRO, campo("CTRL_INTERNO")}, {"SERIAL CLIENTE", 1500, CENTRO, campo("SERIAL_CLIENTE")},  \
        {"RMR/PRNFE", 1200, CENTRO, campo("RMR")}, {"NOTA ENTRADA", 2000, CENTRO, notaComData("NR_NFE", "DT_NFE")}, \
        {"RAZÃO SOCIAL", 5000, ESQUERDA, campo("RAZAO_SOCIAL")}, {"CCSP", 700, CENTRO, campo("CCSP")},              \
        {"SITUAÇÃO DO ITEM", 1800, CENTRO, campo("SIT_ITEM")}, {"ORDEM COMPRA", 1800, CENTRO, campo("OCC")},        \
        {"SETOR", 900, CENTRO, campo("NOME_SETOR")}, {"SServ", 700, CENTRO, campo("SSERV")},                        \
        {"DIAS", 700, CENTRO, dias("DT_EM")}, {"ENVIO", 1000, CENTRO, campo("NR_ENVIO")},                           \
        {"FORNECEDOR", 5000, ESQUERDA, campo("FORNECEDOR")}, {"RMX", 1200, CENTRO, campo("RMX")},                   \
        {"NR FISCAL", 900, CENTRO, campo("NR_FISCAL")}, {"RMT", 900, CENTRO, campo("NR_RMT")},                      \
        {"NOTA REMESSA", 2000, CENTRO, notaComNumero("NR_NFRMT", "DT_NFRMT")},                                      \
        {"NR_CTRLS", 1200, CENTRO, campo("NR_CTRLS")}, {"NR_ERM", 1000, CENTRO, campo("NR_ERM")},                   \
        {"DT_ERM", 1200, CENTRO, data("DT_FIN")},                                                                   \
    {                                                                                                               \
        "DT EM", 1200, ESQUERDA, data("DT_EM")                                                                      \
    }

// The names must match the columns of the pendencia statement, as they are looked up when it runs.
// DIAS counts from the record's issue and DIAS FOR from the end date of the exit protocol, so the
// second stays empty until there is one.
const ColunaCtrlepf PENDENCIA[] = {
    COLUNAS_PENDENCIA,
    {"DIAS FOR", 1200, ESQUERDA, dias("DT_FIN")},
    {"STATUS DO PROCESSO", 10000, ESQUERDA, {T::TipoNumero, "SPS", "STATUS"}},
};

// The columns between the shared ones and DIAS FOR read fields that the general statement takes
// from the record itself. The pending statement selects neither the return note nor the supplier
// invoice, so those cells cannot simply be moved there.
const ColunaCtrlepf GERAL[] = {
    COLUNAS_PENDENCIA,
    {"RMR-Rnf", 900, CENTRO, campo("RMR")},
    {"NOTA RETORNO", 2000, CENTRO, notaComNumero("NR_NFR", "DT_NFR")},
    {"NR DESPESA", 1200, CENTRO, campo("NR_DESPESA")},
    {"NOTA FATURA", 2000, CENTRO, notaComNumero("NR_NFFAT", "DT_NFFAT")},
    {"VL. FATURA", 1800, CENTRO, dinheiro("vFATURA")},
    {"DIAS FOR", 1200, ESQUERDA, dias("DT_FIN")},
    {"STATUS DO PROCESSO", 10000, ESQUERDA, {T::TipoNumero, "SPS", "STATUS"}},
};

#undef COLUNAS_PENDENCIA

// The dispatch list shows the maker's serial under "SERIAL CLIENTE" and the customer's under
// "SERIE", as it always has.
const ColunaCtrlepf ENVIO[] = {
    {"ITEM", 900, CENTRO, item()},
    {"OS", 1000, CENTRO, campo("NR_OS")},
    {"CTRLEPF", 1000, ESQUERDA, campo("NR_CTRLEPF")},
    {"DESCRICAO PRODUTO", 5000, ESQUERDA, campo("NOME_PRODUTO")},
    {"PN CLIENTE", 1500, ESQUERDA, campo("PN_CLIENTE")},
    {"SERIAL CLIENTE", 2500, ESQ_BAIXO, campo("SERIE_PECA")},
    {"CTRLI", 1000, CENTRO, campo("CTRL_INTERNO")},
    {"SERIE", 2500, CENTRO, campo("SERIAL_CLIENTE")},
    {"RMR/PRNFE", 1200, CENTRO, campo("RMR")},
    {"NOTA ENTRADA", 2000, CENTRO, notaComData("NR_NFE", "DT_NFE")},
    {"RAZÃO SOCIAL", 5000, ESQUERDA, campo("RAZAO_SOCIAL")},
    {"CCSP", 700, CENTRO, campo("CCSP")},
    {"SITUAÇÃO DO ITEM", 1800, CENTRO, campo("SIT_ITEM")},
    {"ORDEM COMPRA", 1800, CENTRO, campo("OCC")},
    {"SETOR", 900, CENTRO, campo("NOME_SETOR")},
    {"SServ", 700, CENTRO, campo("SSERV")},
    {"DIAS", 700, CENTRO, dias("DT_EM")},
    {"ENVIO", 1200, CENTRO, campo("NR_ENVIO")},
    {"FORNECEDOR", 5000, ESQUERDA, campo("FORNECEDOR")},
    {"RMX", 1200, CENTRO, campo("RMX")},
    {"NR FISCAL", 900, CENTRO, campo("NR_FISCAL")},
    {"RMT", 1200, CENTRO, campo("NR_RMT")},
    {"NOTA REMESSA", 2000, CENTRO, notaComNumero("NR_NFRMT", "DT_NFRMT")},
    {"NR_CTRLS", 1800, CENTRO, {T::TipoNumero, "TIPO_CTRLS", "NR_CTRLS"}},
    {"NR_ERM", 1000, CENTRO, campo("NR_ERM")},
    {"DT_ERM", 1200, CENTRO, data("DT_FIN")},
    {"EMISSÃO", 1200, CENTRO, data("DT_EM")},
    {"OBSERVAÇÃO DE REPARO", 10000, ESQUERDA, campo("OBS_TECREPARO")},
    {"STATUS DO PROCESSO", 10000, ESQUERDA, {T::TipoNumero, "SPS", "STATUS"}},
};

// Meant to be read with the gerencia statement, which alone supplies the expense, receivable and
// customer invoice columns. It has no row number and no status column, and its profit sets the
// customer's billed amount against the supplier's invoice.
const ColunaCtrlepf GERENCIA[] = {
    {"NR OS", 1000, CENTRO, campo("NR_OS")},
    {"NR CTRLEPF", 1200, CENTRO, campo("NR_CTRLEPF")},
    {"NR ENVIO", 1200, CENTRO, campo("NR_ENVIO")},
    {"CLIENTE", 5000, ESQUERDA, campo("RAZAO_SOCIAL")},
    {"PN CLIENTE", 1500, ESQUERDA, campo("PN_CLIENTE")},
    {"SERIE", 2500, ESQ_BAIXO, campo("SERIE_PECA")},
    {"CTRLI", 1000, CENTRO, campo("CTRL_INTERNO")},
    {"SERIAL CLIENTE", 2500, CENTRO, campo("SERIAL_CLIENTE")},
    {"NOTA ENTRADA", 2000, CENTRO, notaComData("NR_NFE", "DT_NFE")},
    {"PRODUTO", 5000, CENTRO, campo("NOME_PRODUTO")},
    {"CCSP", 700, CENTRO, campo("CCSP")},
    {"ORDEM COMPRA", 1800, CENTRO, campo("OCC")},
    {"NR RMT", 1200, CENTRO, campo("NR_RMT")},
    {"FORNECEDOR", 5000, ESQUERDA, campo("FORNECEDOR")},
    {"NOTA FISCAL-REMESSA", 2000, ESQUERDA, notaComNumero("NR_NFRMT", "DT_NFRMT")},
    {"cCSF", 700, ESQUERDA, campo("cCSF")},
    {"RMR", 1000, ESQUERDA, campo("RMR")},
    {"NOTA FISCAL-RETORNO", 2000, ESQUERDA, notaComNumero("NR_NFR", "DT_NFR")},
    {"Valor Serviço", 1500, ESQUERDA, dinheiro("vSERV")},
    {"Valor Desconto", 1500, ESQUERDA, dinheiro("vDESCONTO")},
    {"Valor Terz", 1500, ESQUERDA, dinheiro("vTERZ")},
    {"Valor Frete", 1500, ESQUERDA, dinheiro("vFRETE")},
    {"Valor Outros", 1500, ESQUERDA, dinheiro("vOUTROS")},
    {"Valor Desc", 1500, ESQUERDA, dinheiro("vDESC")},
    {"Valor fatura", 1500, ESQUERDA, dinheiro("vFATURA")},
    {"NF FAT FORNECEDOR", 2500, ESQUERDA, notaComNumero("NR_NFFAT", "DT_NFFAT")},
    {"VENCTO", 1500, ESQUERDA, data("DT_DESPESA")},
    {"NF FAT CLIENTE", 2500, ESQUERDA, notaComNumero("NR_NFFat_CLI", "DT_NFFat_CLI")},
    {"VL RECEITA", 1500, ESQUERDA, dinheiro("VreceitaCLI")},
    {"DT PGTO", 1500, ESQUERDA, data("DTPG_CLI")},
    {"LUCRO", 1500, ESQUERDA, {T::Lucro, "VreceitaCLI", "vFATURA"}},
};

}  // namespace

// The date decides: with none the text is empty even if there is a number. Number 1234 gives
// 000001234, a spaced hyphen and the day; a date without a number starts with the hyphen.
QString NOTA_COM_DATA(const Valor& numero, const Valor& data)
{
    return data.ehNulo() ? QString() : nove(numero) + QStringLiteral(" - ") + dataDe(data);
}

// Here the number decides, and the hyphen has no spaces. Number 1234 without a date gives
// 000001234- with the hyphen left at the end.
QString NOTA_COM_NUMERO(const Valor& numero, const Valor& data)
{
    return numero.ehNulo() ? QString() : nove(numero) + QStringLiteral("-") + dataDe(data);
}

// ---------------------------------------------------------------------------------------------
// Report kinds of the query

const RelatorioCtrlepf& RELATORIO_CTRLEPF(const QString& cREL)
{
    const QString EMISSAO = QStringLiteral("Data Emissão"), RENESSA = QStringLiteral("Data NFe Renessa"),
                  RETORNO = QStringLiteral("Data NFe Retorno");
    const QString CTRLEPF = QStringLiteral("CTRLEPF"), OS = QStringLiteral("Ordem Serviço");
    // Each kind is built on the first call and kept, so the reference returned stays valid for the
    // program's life. The first list holds the date filters offered, the second the orders, and
    // the last field the list to show.
    static const RelatorioCtrlepf r130{{EMISSAO, QStringLiteral("Data NFe Entrada"), RENESSA},
                                       {CTRLEPF, QStringLiteral("Produto"), OS},
                                       true,
                                       true,
                                       ListaCtrlepf::Pendencia};
    static const RelatorioCtrlepf r131{
        {EMISSAO, RENESSA, RETORNO}, {CTRLEPF, OS}, false, true, ListaCtrlepf::Pendencia};
    static const RelatorioCtrlepf r132{
        {EMISSAO, QStringLiteral("Data NFe Saida")}, {CTRLEPF, OS}, false, true, ListaCtrlepf::Geral};
    static const RelatorioCtrlepf r133{{EMISSAO, RENESSA, RETORNO, QStringLiteral("Data NFe Fatura")},
                                       {CTRLEPF, OS},
                                       false,
                                       false,
                                       ListaCtrlepf::Geral};
    // Answers for each code not tested below. It takes its dates and orders from r132, so it must
    // stay after it, and its list is Nenhuma, for which no rows are read.
    static const RelatorioCtrlepf outro{r132.datas, r132.ordens, false, false, ListaCtrlepf::Nenhuma};
    if (cREL == QLatin1String("130")) return r130;
    if (cREL == QLatin1String("131")) return r131;
    if (cREL == QLatin1String("132")) return r132;
    if (cREL == QLatin1String("133")) return r133;
    return outro;
}

QString ORDEM_RELATORIO_CTRLEPF(bool fornecedor, bool documento, bool produto)
{
    // The parts always come in the same order, whatever the user ticked first: supplier and
    // product give RAZAO+PRODUTO, and nothing ticked gives GERAL.
    QStringList partes;
    if (fornecedor) partes << QStringLiteral("RAZAO");
    if (documento) partes << QStringLiteral("NOTA");
    if (produto) partes << QStringLiteral("PRODUTO");
    return partes.isEmpty() ? QStringLiteral("GERAL") : partes.join('+');
}

// ---------------------------------------------------------------------------------------------
// Filters

QString COLUNA_DATA_CTRLEPF(const QString& FILTRO, const QString& FORMA)
{
    // the record's own date by the day, the month or the year; the service order's by a day of
    // any month or year and by a period
    if (FILTRO == QStringLiteral("Data Emissão"))
        return plataforma::texto::umDe(FORMA, {"DIA", "DIA/ANO", "DIA/MES", "PERIODO"}) ? QStringLiteral("B.DT_EM")
                                                                                        : QStringLiteral("A.DT_EM");
    if (FILTRO == QLatin1String("Data NFe Entrada")) return QStringLiteral("BF.DT_NFE");
    // Two labels used by different report kinds for one column, the date of the own remittance
    // document.
    if (FILTRO == QLatin1String("Data NFe Renessa") || FILTRO == QLatin1String("Data NFe Saida"))
        return QStringLiteral("NR.DT_DF");
    if (FILTRO == QLatin1String("Data NFe Retorno")) return QStringLiteral("A.DT_NFR");
    if (FILTRO == QLatin1String("Data NFe Fatura")) return QStringLiteral("A.DT_NFFAT");
    // An unknown filter answers an empty name, which the caller takes as no date condition at all.
    return {};
}

void MONTAR_CONDICAO_DATA_CTRLEPF(const FiltroConsultaCtrlepf& f)
{
    // The column's name goes into the SQL as text, so it comes from the fixed list in
    // COLUNA_DATA_CTRLEPF and not from what was typed.
    const QString coluna = COLUNA_DATA_CTRLEPF(f.FILTRO, f.FORMA);
    if (coluna.isEmpty()) return;
    // a month typed whole is compared as its first to its last day, which the column's index
    // can serve (the columns are dates); anything else goes as typed
    if (f.FORMA == QLatin1String("MES/ANO")) {
        // A typed 02/2023 becomes 01/02/2023, and the period ends one month later less one day, on
        // 28/02/2023; going by way of the next month gives the right last day for months of any
        // length. A month such as 13/2023 is no date and falls through to the plain filter below.
        const QDate primeiro = QDate::fromString(QStringLiteral("01/") + f.DATA, QStringLiteral("dd/MM/yyyy"));
        if (primeiro.isValid()) {
            const QString formato = QStringLiteral("dd/MM/yyyy");
            services::MONTAR_FILTRO_DATA_COLUNA(coluna, QStringLiteral("PERIODO"), {}, primeiro.toString(formato),
                                                primeiro.addMonths(1).addDays(-1).toString(formato));
            return;
        }
    }
    services::MONTAR_FILTRO_DATA_COLUNA(coluna, f.FORMA, f.DATA, f.INICIO, f.FIM);
}

// Adds one condition for each filter that is filled in, so they narrow the list together. The
// aliases used must be joined by the list's variant, and the two places where the lists differ
// come from v.
void MONTAR_CONDICOES_FILTROS_CTRLEPF(const FiltroConsultaCtrlepf& f, ListaCtrlepf lista)
{
    const Variante& v = variante(lista);
    // The supplier's name and code must both be there: when the name has been cleared, a code left
    // from an earlier choice does not filter. The customer below works the same way.
    if (!f.FORNECEDOR.isEmpty() && !f.cFor.isEmpty()) numero(QStringLiteral("E1.cRS"), f.cFor);
    if (!f.CLIENTE.isEmpty() && !f.CRS.isEmpty()) numero(QLatin1String(v.cliente), f.CRS);
    if (!f.RMR.trimmed().isEmpty()) numero(QStringLiteral("A.RMR"), f.RMR);
    if (!f.NR_CTRLEPF.trimmed().isEmpty()) numero(QStringLiteral("A.NR_CTRLEPF"), f.NR_CTRLEPF);
    if (!f.IDtCTRLEPF.isEmpty()) numero(QStringLiteral("A.IDtCTRLEPF"), f.IDtCTRLEPF);
    if (!f.cCSF.isEmpty()) numero(QStringLiteral("A.cCSF"), f.cCSF);
    if (!f.NR_ENVIO.trimmed().isEmpty()) numero(QStringLiteral("A.NR_ENVIO"), f.NR_ENVIO);
    if (!f.sREP.isEmpty()) numero(QStringLiteral("A.sREP"), f.sREP);
    if (!f.NR_OS.trimmed().isEmpty()) numero(QStringLiteral("A.NR_OS"), f.NR_OS);
    // Trimming serves just to see whether something was typed; the value itself is compared as it
    // stands. These three are texts, so they do not go through numero.
    if (!f.SERIE_PECA.trimmed().isEmpty()) condicao(QStringLiteral("B.SERIE_PECA"), f.SERIE_PECA);
    if (!f.CTRL_INTERNO.trimmed().isEmpty()) condicao(QStringLiteral("B.CTRL_INTERNO"), f.CTRL_INTERNO);
    if (!f.SERIAL_CLIENTE.trimmed().isEmpty()) condicao(QStringLiteral("B.SERIAL_CLIENTE"), f.SERIAL_CLIENTE);
    if (!f.CCSP.isEmpty()) numero(QStringLiteral("B.CCSP"), f.CCSP);
    // A condition on a left-joined table also drops the records with no row there, so this filter
    // leaves out whatever has no remittance invoice yet.
    if (!f.DOCFISCAL.isEmpty()) numero(QStringLiteral("NR.NR_DF"), f.DOCFISCAL);
    // the own remittance document's date is that document's own
    if (dataDigitada(f.DT_DOCFISCAL)) data(QStringLiteral("NR.DT_DF"), f.DT_DOCFISCAL);
    if (!f.NR_NFR.isEmpty()) numero(QStringLiteral("A.NR_NFR"), f.NR_NFR);
    if (dataDigitada(f.DT_NFR)) data(QStringLiteral("A.DT_NFR"), f.DT_NFR);
    if (!f.NR_NFFAT.isEmpty()) numero(QStringLiteral("A.NR_NFFAT"), f.NR_NFFAT);
    if (dataDigitada(f.DT_NFFAT)) data(QStringLiteral("A.DT_NFFAT"), f.DT_NFFAT);
    if (!f.NFE.isEmpty()) numero(QStringLiteral("BF.NR_NFE"), f.NFE);
    if (dataDigitada(f.DT_NFE)) data(QStringLiteral("BF.DT_NFE"), f.DT_NFE);
    if (!f.CODPROD.isEmpty()) numero(QStringLiteral("B.CODPROD"), f.CODPROD);
    if (f.SETOR != QLatin1String("TODOS") && f.cSetor) condicao(QStringLiteral("P.cSetor"), *f.cSetor);
    if (!f.SPS.isEmpty()) numero(QStringLiteral("A.SPS"), f.SPS);
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS"))
        condicao(QStringLiteral("B.SIT_ITEM"), f.SIT_ITEM);
    if (!f.RMX.trimmed().isEmpty()) numero(QStringLiteral("E2.RMX"), f.RMX);
    if (!f.NR_RMT.trimmed().isEmpty()) numero(QStringLiteral("A.NR_RMT"), f.NR_RMT);
    if (!f.NR_FISCAL.trimmed().isEmpty()) {
        // numero does not fit here because the variant gives a whole condition, in one case an
        // EXISTS, and not a column name. It must hold exactly one placeholder for the one value
        // pushed.
        if (const auto n = plataforma::texto::lerInteiro(f.NR_FISCAL)) {
            G_SQL += QStringLiteral(" AND ") + QLatin1String(v.fiscalEntrada);
            G_SQL_VALORES.push_back(*n);
        } else {
            nada();
        }
    }
    // Tests the same column as f.RMR above; if both are filled with different numbers, no record
    // can match.
    if (!f.RMR_RET.trimmed().isEmpty()) numero(QStringLiteral("A.RMR"), f.RMR_RET);
    if (!f.ORDEMCOMPRA.trimmed().isEmpty()) condicao(QStringLiteral("BF1.OCC"), f.ORDEMCOMPRA);
}

QString ORDEM_CONSULTA_CTRLEPF(const QString& ORDENAR)
{
    // The user's choice is matched against known labels and never put into the statement itself.
    // Any other label gives no ORDER BY, and the rows then come in whatever order the database
    // returns them.
    if (ORDENAR == QStringLiteral("Ordem Serviço")) return QStringLiteral(" ORDER BY A.NR_OS");
    if (ORDENAR == QLatin1String("CTRLEPF")) return QStringLiteral(" ORDER BY A.NR_CTRLEPF");
    if (ORDENAR == QLatin1String("Produto")) return QStringLiteral(" ORDER BY P.NOME_PRODUTO");
    return {};
}

QString JUNCOES_CONSULTA_CTRLEPF(ListaCtrlepf lista)
{
    // The joins follow in the order of the variant's list, which matters because each may refer to
    // aliases joined before it.
    QString juncoes = QStringLiteral(" FROM os_ctrlepf A");
    for (const char* j : variante(lista).juncoes) juncoes += QLatin1String(j);
    return juncoes;
}

void MONTAR_CONSULTA_CTRLEPF(ListaCtrlepf lista, const FiltroConsultaCtrlepf& f)
{
    const Variante& v = variante(lista);
    // Both shared globals start afresh here. Values left from an earlier statement would take the
    // first placeholders of this one.
    G_SQL_VALORES.clear();
    G_SQL =
        QStringLiteral("SELECT ") + QLatin1String(v.colunas) + JUNCOES_CONSULTA_CTRLEPF(lista) + QLatin1String(v.fixa);
    // The report's condition holds its values in its own text, so nothing is pushed for it and the
    // order of placeholders is unaffected.
    if (const auto r = v.relatorios.find(f.cREL); r != v.relatorios.end()) G_SQL += QLatin1String(r->second);
    MONTAR_CONDICAO_DATA_CTRLEPF(f);
    MONTAR_CONDICOES_FILTROS_CTRLEPF(f, lista);
    // The order closes the statement: a condition added after this line would land behind the
    // ORDER BY and make the SQL invalid.
    G_SQL += ORDEM_CONSULTA_CTRLEPF(f.ORDENAR);
}

// ---------------------------------------------------------------------------------------------
// The grids

std::span<const ColunaCtrlepf> COLUNAS_CTRLEPF(ListaCtrlepf lista)
{
    // The spans point into the constant tables above, so nothing is copied and they stay valid.
    // Nenhuma gives an empty one, which callers use as the sign that there is nothing to list.
    switch (lista) {
        case ListaCtrlepf::Pendencia:
            return PENDENCIA;
        case ListaCtrlepf::Geral:
            return GERAL;
        case ListaCtrlepf::EnvioRemessa:
            return ENVIO;
        case ListaCtrlepf::Gerencia:
            return GERENCIA;
        case ListaCtrlepf::Nenhuma:
            break;
    }
    return {};
}

std::vector<services::grade::Coluna> LEIAUTE_CTRLEPF(ListaCtrlepf lista)
{
    std::vector<services::grade::Coluna> leiaute;
    // Walks the same table that LISTAR_CTRLEPF fills its cells from, so heading and cell keep the
    // same position.
    for (const ColunaCtrlepf& c : COLUNAS_CTRLEPF(lista)) leiaute.push_back({c.titulo, c.largura, c.alinhamento});
    return leiaute;
}

ResultadoListaCtrlepf LISTAR_CTRLEPF(ListaCtrlepf lista, const FiltroConsultaCtrlepf& f, const QDate& hoje)
{
    ResultadoListaCtrlepf r;
    const std::span<const ColunaCtrlepf> colunas = COLUNAS_CTRLEPF(lista);
    // Returns before the shared statement is touched, so G_SQL keeps what it held and no
    // connection is opened.
    if (colunas.empty()) return r;
    MONTAR_CONSULTA_CTRLEPF(lista, f);
    // each row becomes its line as it comes, its cells' fields read by where they stand (found
    // once for the statement) and only those
    std::vector<PosicoesCelula> posicoes(colunas.size());
    // Fields read for the totals and the header values besides the cells. Not each statement has
    // them, which is why the switch below reads each one just under the list that selects it.
    int NR_CTRLEPF = -1, vFATURA = -1, NR_NFFAT = -1, DT_NFFAT = -1, RMR = -1;
    const bool relatorio120 = f.cREL == QLatin1String("120");
    std::set<QString> faturados;
    // Held until the function returns, so the connection is open for the whole walk through the
    // rows.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_CONEXAO.percorrer(
        G_SQL, G_SQL_VALORES,
        [&](const plataforma::db::ColunasLidas& c) {
            // A cell that names no first or second column gets -1. Names are searched once here,
            // and each row then reads by position.
            const auto posicao = [&](const char* nome) { return nome ? c.procurar(QLatin1String(nome)) : -1; };
            for (size_t i = 0; i < colunas.size(); ++i)
                posicoes[i] = {posicao(colunas[i].celula.campo), posicao(colunas[i].celula.outro)};
            NR_CTRLEPF = posicao("NR_CTRLEPF");
            vFATURA = posicao("vFATURA");
            NR_NFFAT = posicao("NR_NFFAT");
            DT_NFFAT = posicao("DT_NFFAT");
            RMR = posicao("RMR");
        },
        [&](const plataforma::db::LinhaLida& l) {
            // Taken before the line is added, so the first row is number 1.
            const long long numeroLinha = static_cast<long long>(r.linhas.size()) + 1;
            LinhaCtrlepf linha{l.texto(NR_CTRLEPF), {}};
            linha.celulas.reserve(static_cast<qsizetype>(colunas.size()));
            for (size_t i = 0; i < colunas.size(); ++i)
                linha.celulas << celula(l, colunas[i].celula, posicoes[i], numeroLinha, hoje);
            r.linhas.push_back(std::move(linha));
            switch (lista) {
                // If record 70 has an invoice of 100,00 and comes on two joined rows, and record
                // 71 has 50,00, the total is 150,00 and not 250,00. The set refuses the second 70;
                // a null amount is skipped before it reaches the set.
                case ListaCtrlepf::Geral:
                    // a record repeated by its joined rows enters the total once
                    if (const Valor fatura = l.valor(vFATURA);
                        !fatura.ehNulo() && faturados.insert(l.texto(NR_CTRLEPF)).second)
                        r.totalFatura += fatura.decimal();
                    break;
                case ListaCtrlepf::Gerencia:
                    // Just report 120 asks for the invoice date. Each row with both an invoice
                    // number and a date overwrites the one before, so the last such row in the
                    // list's order gives the answer.
                    if (relatorio120 && !l.nulo(NR_NFFAT)) {
                        if (const Valor dia = l.valor(DT_NFFAT); !dia.ehNulo()) r.dataFatura = dia.data();
                    }
                    break;
                case ListaCtrlepf::EnvioRemessa:
                    // The last row with an RMR wins; when none has one, r.rmr keeps its initial
                    // value.
                    if (const Valor rmr = l.valor(RMR); !rmr.ehNulo()) r.rmr = rmr.texto();
                    break;
                case ListaCtrlepf::Pendencia:
                case ListaCtrlepf::Nenhuma:
                    break;
            }
        });
    return r;
}

QDate HOJE_CONSULTA_CTRLEPF()
{
    // The program's own date is preferred, and the system's is the fallback when that text is not
    // a valid day. The day counts in the grids depend on the date chosen here when it is passed to
    // LISTAR_CTRLEPF.
    const QDate d = QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : plataforma::sistema::hoje();
}

}  // namespace external_repair
