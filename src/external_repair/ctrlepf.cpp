/*
 * Keeps the external-repair record (CTRLEPF) of a work order: reads it with its shipment, fiscal
 * and return data, decides the next status of a step and writes the step. A step arrives as text
 * in a PassoCtrlepf; the writer turns it into a list of column assignments and hands that to the
 * record's service as one update. The status rule and the budget checks write nothing: they return
 * a status, a message or the name of a field, for the caller to use before it calls a writer. The
 * writers take the user from the session and the time from the rules' clock. A stamp taken when
 * the screen reads the record lets the writer refuse a step based on an outdated view.
 */
#include "ctrlepf.h"
#include "codigos.h"
#include "leitura_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "service/comum/colunas_os.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/controles.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/sonda.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/colunas_equipamento.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/registro_ctrlepf.h"
#include "services/posicao_os.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the external-repair record's rule", "ATUALIZAR_STATUS_MERIDANO", {"external repair"});

namespace {

// Tests that the characters from inicio up to, but not including, inicio + quantos are digits. A
// range that runs past the end of the text gives false instead of reading outside it.
bool digitos(const QString& t, int inicio, int quantos)
{
    for (int i = inicio; i < inicio + quantos; ++i)
        if (i >= t.size() || !t[i].isDigit()) return false;
    return true;
}

QString isoDaData(const QString& data)
{
    return services::CONVERTER_DATA_SQL(data);
}

// The session's user in the form the key columns take, used for each "who recorded it" column
// written in this file.
Valor usuario()
{
    return plataforma::regras::chaveDeBusca(core::SESSAO().CUS);
}

// The columns of a step's update with their values.
class Atribuicoes {
public:
    // Assigns without testing the value, so zeros and nulls reach the column. The typed setters
    // below skip an empty or incomplete input instead, which leaves the stored column as it was.
    void definir(const char* coluna, const Valor& valor) { base_.add(coluna, valor); }
    void texto(const char* coluna, const QString& t)
    {
        if (!t.isEmpty()) definir(coluna, t);
    }
    void numero(const char* coluna, const QString& t)
    {
        // An empty key is left out of the update, so a step that brings no sREP or SIT_ORCA keeps
        // the stored one.
        if (!t.isEmpty()) definir(coluna, plataforma::regras::chaveDeBusca(t));
    }
    void data(const char* coluna, const QString& t)
    {
        // A date still half typed, such as "12/0", counts as not informed and is dropped without
        // an error. Whoever needs the date to be present must check it before the step gets here.
        if (DATA_PREENCHIDA(t)) definir(coluna, isoDaData(t));
    }
    void hora(const char* coluna, const QString& t)
    {
        // The time goes to the column as typed, in hh:mm:ss, with no conversion, unlike the date
        // above.
        if (HORA_PREENCHIDA(t)) definir(coluna, t);
    }
    void dinheiro(const char* coluna, const QString& t)
    {
        // Only an empty text is skipped: a typed "0,00" is not empty, so it does overwrite the
        // stored value with zero.
        if (!t.isEmpty()) definir(coluna, VALOR_MONETARIO(t));
    }
    // True while no setter has assigned a column, which tells the writer that there is no update
    // to run.
    bool vazio() const { return base_.vazia(); }
    const services::Atribuicoes& atribuicoes() const { return base_; }

private:
    services::Atribuicoes base_;
};

// Copies the seven values of the step, each one only if it was filled in. The totals vTERZ and
// vFATURA are taken as the step brings them and are not worked out again here.
void valoresDoPasso(Atribuicoes& a, const PassoCtrlepf& p)
{
    a.dinheiro("vSERV", p.vSERV);
    a.dinheiro("vDESCONTO", p.vDESCONTO);
    a.dinheiro("vTERZ", p.vTERZ);
    a.dinheiro("vFRETE", p.vFRETE);
    a.dinheiro("vOUTROS", p.vOUTROS);
    a.dinheiro("vDESC", p.vDESC);
    a.dinheiro("vFATURA", p.vFATURA);
}

void valoresZerados(Atribuicoes& a)
{
    // Uses definir and not dinheiro so that the zeros are written whatever the step carries. These
    // must be the same columns as in valoresDoPasso, or a position without charge would keep an
    // old amount in the one left out.
    for (const char* c : {"vSERV", "vDESCONTO", "vTERZ", "vFRETE", "vOUTROS", "vDESC", "vFATURA"}) a.definir(c, 0);
    a.definir("SIT_PAG", "9");
}

// The repair positions for which the supplier is owed nothing. Positions 1 and 6 are left out
// because they carry values. The comparison is by exact text, so "02" or an empty position is not
// in the list.
bool semCobranca(const QString& sREP)
{
    for (const char* s : {"2", "3", "4", "5", "7", "8", "9", "10", "11", "12"})
        if (sREP == QLatin1String(s)) return true;
    return false;
}

// The columns of a position informed by someone: who informed it, its date and time, and who
// recorded it with the day and time of the record.
struct ColunasPosicao {
    // The six members have the same type and are filled by position in the braces of each call, so
    // two names in the wrong order would compile and write to the wrong columns.
    const char *informante, *data, *hora, *quem, *dia, *horaRegistro;
};

void posicaoInformada(Atribuicoes& a, const ColunasPosicao& c, const QString& informante, const QString& data,
                      const QString& hora)
{
    // The clock is read once, so the recorded day and time belong to the same instant even if
    // midnight passes during the step.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    a.texto(c.informante, informante);
    a.data(c.data, data);
    a.hora(c.hora, hora);
    // These three are written even when the informant, date and time are blank. The update of any
    // step that records a position is therefore never empty.
    a.definir(c.quem, usuario());
    a.definir(c.dia, momento.dataIso());
    a.definir(c.horaRegistro, momento.hora);
}

// The supplier's position as informed, with its due term.
void posicaoDoFornecedor(Atribuicoes& a, const PassoCtrlepf& p)
{
    posicaoInformada(a, {"FORNECEDOR_INFORMOU", "DT_POS", "HR_POS", "CF_IPFOR", "DT_IPFOR", "HR_IPFOR"},
                     p.FORNECEDOR_INFORMOU, p.DT_POS, p.HR_POS);
    a.numero("PrzE", p.PrzE);
    a.data("DT_PRZ", p.DT_PRZ);
}

// The values a position carries by itself: a contract position (1) the step's values, paid; a
// position without charge zeros. False for any other position, with nothing written.
bool valoresDaPosicao(Atribuicoes& a, const PassoCtrlepf& p)
{
    // Position 1 is tested apart because it is not in semCobranca. For position 6, or an empty
    // one, the function returns false and the caller decides which values go in.
    if (p.sREP == QLatin1String("1")) {
        valoresDoPasso(a, p);
        a.definir("SIT_PAG", "1");
        return true;
    }
    if (!semCobranca(p.sREP)) return false;
    valoresZerados(a);
    return true;
}

}  // namespace

bool DATA_PREENCHIDA(const QString& DATA)
{
    // Requires exactly dd/mm/yyyy, with both slashes in place and ten characters. The size is
    // tested first because the fixed indexes that follow depend on it.
    if (DATA.size() != 10 || !digitos(DATA, 0, 2) || DATA[2] != u'/' || !digitos(DATA, 3, 2) || DATA[5] != u'/' ||
        !digitos(DATA, 6, 4))
        return false;
    // The calendar has the last word: "31/02/2024" passes the digit tests but is no real day, so
    // it is refused, while "29/02/2024" is accepted.
    return QDate(DATA.mid(6, 4).toInt(), DATA.mid(3, 2).toInt(), DATA.left(2).toInt()).isValid();
}

bool HORA_PREENCHIDA(const QString& HORA)
{
    if (HORA.size() != 8 || !digitos(HORA, 0, 2) || HORA[2] != u':' || !digitos(HORA, 3, 2) || HORA[5] != u':' ||
        !digitos(HORA, 6, 2))
        return false;
    // The conversions cannot fail here, as the test above has already proved that each pair
    // consists of digits.
    const int h = HORA.left(2).toInt(), m = HORA.mid(3, 2).toInt(), s = HORA.mid(6, 2).toInt();
    if (m > 59 || s > 59) return false;
    // Midnight may also be written as the end of the day: "24:00:00" is accepted, while "24:00:01"
    // and "24:30:00" are refused.
    return h < 24 || (h == 24 && m == 0 && s == 0);
}

// ---------------------------------------------------------------------------------------------
// Readers

Recordset LER_OS_UNIDADE(long long NR_OS)
{
    // The condition B.SIT_REG = 'E' sits in the join and not in the WHERE, so a work order without
    // a live position still comes back, with those columns null. The aliases D, D1, P, F, K, J, L,
    // U and Z used in the select are not joined here: they have to come from
    // JUNCOES_CONTA_PRODUTO, which must also end in a space because WHERE follows it directly.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, "
            "A.CUS, A.DT_EM, A.HR_EM, A1.NRFE, B.SIT_OS, B.S_PROD, B.SPS, B1.SITUACAO AS SITPROD, "
            "B2.SITUACAO AS SITOS, B4.PN_DIVERGE, FL.CRS, FL.CMZ, N.NR_DF, N.DT_DF, C1.RAZAO_SOCIAL, D.NOME_CCSP, "
            "D1.CS, D1.NOME_SERVICO, "
            "P.CODIGO, P.NOME_PRODUTO, F.cSetor, F.NOME_SETOR, ") + services::SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("K.EQP")) + QStringLiteral(" AS EQP, J.PN_CLIENTE, L.PARTN, U.NOME AS USUARIO_OS, "
            "Z.STATUS AS STATUS_MERIDANO "
            "FROM OS AS A "
            "LEFT JOIN os_fichaentrada AS A1 ON A1.NR_OS = A.NR_OS "
            "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E' "
            "LEFT JOIN osztr_sitproduto AS B1 ON B1.S_PROD = B.S_PROD "
            "LEFT JOIN osztr_sitos AS B2 ON B2.SIT_OS = B.SIT_OS "
            "LEFT JOIN os_arquivo_restricao AS B4 ON B4.NR_OS = A.NR_OS "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS EF ON EF.RMR = A.RMR "
            "LEFT JOIN FISCAL_ARQLF AS FL ON FL.NR_FISCAL = EF.NR_FISCAL "
            "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO AS N ON N.NR_FISCAL = EF.NR_FISCAL "
            "LEFT JOIN sis_rs_cliente AS C1 ON C1.CRS = FL.CRS ") +
            service::colunas::JUNCOES_CONTA_PRODUTO + QStringLiteral("WHERE A.NR_OS = ?"),
        {NR_OS});
}

Recordset LER_OS_CTRLEPF(long long NR_OS, RegistrosCtrlepf quais, long long NR_CTRLEPF)
{
    // The joins follow three paths from the record: NR_ENVIO leads to the shipment, its supplier
    // and purchase order; NR_RMT leads through RMX to the outgoing invoice and the delivery
    // control; RMR leads to the return and its XML. They are left joins, so a record that has not
    // reached a stage shows nulls there. The parameters go in the order of the markers, NR_OS in
    // the WHERE and NR_CTRLEPF in the ORDER BY. That ordering puts the requested record first and
    // the others after it, newest first; a number that matches none simply leaves the newest on
    // top.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.CUS, A.DT_EM, A.HR_EM, A.cCSF, A.SPS, A.NR_ENVIO, A.NR_RMT, A.sREP, "
            "A.FORNECEDOR_INFORMOU, A.DT_POS, A.HR_POS, A.PrzE, A.DT_PRZ, A.CF_IPFOR, A.DT_IPFOR, A.HR_IPFOR, "
            "A.DT_ORCA, A.HR_ORCA, A.PRZ_ORCA, A.DT_VAL, A.OBSORCAMENTO, A.DESCRICAO_SERVOFICINA, A.vSERV, "
            "A.vDESCONTO, A.vTERZ, A.vFRETE, A.vOUTROS, A.vDESC, A.vFATURA, A.SIT_ORCA, A.CLIENTE_INFORMOU, A.DT_PCLI, "
            "A.HR_PCLI, A.DOCUMENTO, A.CF_IPCLI, A.DT_IPCLI, A.HR_IPCLI, A.RMR, A.NR_NFR, A.DT_NFR, A.NR_DESPESA, "
            "A.SIT_REG, A1.TIPO_CTRLEPF, A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, A1D.SITUACAO_ORCA, "
            "A2.cRS AS cFOR, A2.CUS AS CF_ENVIO, A2.DT_EM AS DT_ENVIO, A2.HR_EM AS HR_ENVIO, A2A.NR_OCF, A2B.OCF, "
            "A4.RMX, A4.CUS AS CF_RMT, A4.DT_EM AS DT_RMT, A4.HR_EM AS HR_RMT, AR4.RAZAO_SOCIAL AS FORNECEDOR, "
            "D.CUS AS CF_RMX, D.DT_EM AS DT_RMX, D.HR_EM AS HR_RMX, "
            "D1.CF_EVP, D1.DT_EVP, D1.HR_EVP, D1.CF_RPP, D1.DT_RPP, D1.HR_RPP, D1.CF_EPP, D1.DT_EPP, D1.HR_EPP, "
            "D1.CF_LDP, D1.DT_LDP, D1.HR_LDP, "
            "A6.NR_FISCAL AS NR_PRNFS, A7.NR_DF AS NR_NFRMT, A7.DT_DF AS DT_NFRMT, A7.CF_RNF, A7.DT_RNF, A7.HR_RNF, "
            "A7.CF_LNF, A7.DT_LNF, A7.HR_LNF, A7.CUS AS CF_ENF, A7.DT_EM AS DT_ENF, A7.HR_EM AS HR_ENF, "
            "D3.NR_CTRLS, D4.NR_ERM, D4.CUS AS CF_CTRLS, D4.DT_EM AS DT_CTRLS, D4.HR_EM AS HR_CTRLS, "
            "D5.DT_FIN, D5.HR_FIN, D5.CUS AS CF_ERM, D5.DT_EM AS DT_ERM, D5.HR_EM AS HR_ERM, D6.TIPO_CTRLS, "
            "R.CUS AS CF_RETORNO, R.DT_EM AS DT_RETORNO, R.HR_EM AS HR_RETORNO, R1.CF_EVP AS CF_EVP_RMR, "
            "R1.DT_EVP AS DT_EVP_RMR, R1.HR_EVP AS HR_EVP_RMR, R1.CF_LDP AS CF_LDP_RMR, R1.DT_LDP AS DT_LDP_RMR, "
            "R1.HR_LDP AS HR_LDP_RMR, X.CUS AS CF_XML, X.DT_EM AS DT_XML, X.HR_EM AS HR_XML, "
            "U.NOME AS USUARIO_CTRLEPF, U1.NOME AS USUARIO_ENVIO, U2.NOME AS USUARIO_RMT, U3.NOME AS USUARIO_RMX, "
            "U4.NOME AS USUARIO_EVP, U5.NOME AS USUARIO_EPP, U6.NOME AS USUARIO_LDP, U7.NOME AS USUARIO_RNF, "
            "U8.NOME AS USUARIO_LNF, U9.NOME AS USUARIO_ENF, U10.NOME AS USUARIO_CTRLS, U11.NOME AS USUARIO_ERM, "
            "U12.NOME AS USUARIO_IPFOR, U13.NOME AS USUARIO_IPCLI, U14.NOME AS USUARIO_RPP, "
            "U15.NOME AS USUARIO_RETORNO, U16.NOME AS USUARIO_EVP_RMR, U17.NOME AS USUARIO_LDP_RMR, "
            "U18.NOME AS USUARIO_XML, Z.STATUS "
            "FROM os_ctrlepf AS A "
            "LEFT JOIN os_ctrlepf_idtipo AS A1 ON A1.IDtCTRLEPF = A.IDtCTRLEPF "
            "LEFT JOIN os_ctrlepf_ztrccsf AS A1B ON A1B.cCSF = A.cCSF "
            "LEFT JOIN os_ctrlepf_ztrposreparo AS A1C ON A1C.sREP = A.sREP "
            "LEFT JOIN os_ctrlepf_sitorca AS A1D ON A1D.SIT_ORCA = A.SIT_ORCA "
            "LEFT JOIN os_ctrlepf_envio AS A2 ON A2.NR_ENVIO = A.NR_ENVIO "
            "LEFT JOIN ctrlepf_envio_ocf AS A2A ON A2A.NR_ENVIO = A.NR_ENVIO "
            "LEFT JOIN fin_ocf AS A2B ON A2B.NR_OCF = A2A.NR_OCF "
            "LEFT JOIN os_ctrlepf_rmt AS A4 ON A4.NR_RMT = A.NR_RMT "
            "LEFT JOIN sis_rs_fornecedor AS AR4 ON AR4.CRS = A2.cRS "
            "LEFT JOIN derec_rmx AS D ON D.RMX = A4.RMX "
            "LEFT JOIN derec_rmx_posicao AS D1 ON D1.RMX = D.RMX "
            "LEFT JOIN fiscal_arqlf_arqsaida AS A6 ON A6.RMX = A4.RMX "
            "LEFT JOIN fiscal_arqlf_nfe_proprio AS A7 ON A7.NR_FISCAL = A6.NR_FISCAL "
            "LEFT JOIN derec_ctrls_arqpedido AS D3 ON D3.NR_FISCAL = A6.NR_FISCAL "
            "LEFT JOIN derec_ctrls AS D4 ON D4.NR_CTRLS = D3.NR_CTRLS "
            "LEFT JOIN derec_ctrls_protocolo AS D5 ON D5.NR_ERM = D4.NR_ERM "
            "LEFT JOIN derec_ctrls_idtipo AS D6 ON D6.IDtCTRLS = D4.IDtCTRLS "
            "LEFT JOIN derec_rmr AS R ON R.RMR = A.RMR "
            "LEFT JOIN derec_rmr_posicao AS R1 ON R1.RMR = R.RMR "
            "LEFT JOIN fiscal_arqxml_entrada AS X ON X.RMR = R.RMR "
            "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
            "LEFT JOIN sis_srs_usuario AS U1 ON U1.CUS = A2.CUS "
            "LEFT JOIN sis_srs_usuario AS U2 ON U2.CUS = A4.CUS "
            "LEFT JOIN sis_srs_usuario AS U3 ON U3.CUS = D.CUS "
            "LEFT JOIN sis_srs_usuario AS U4 ON U4.CUS = D1.CF_EVP "
            "LEFT JOIN sis_srs_usuario AS U5 ON U5.CUS = D1.CF_EPP "
            "LEFT JOIN sis_srs_usuario AS U6 ON U6.CUS = D1.CF_LDP "
            "LEFT JOIN sis_srs_usuario AS U7 ON U7.CUS = A7.CF_RNF "
            "LEFT JOIN sis_srs_usuario AS U8 ON U8.CUS = A7.CF_LNF "
            "LEFT JOIN sis_srs_usuario AS U9 ON U9.CUS = A7.CUS "
            "LEFT JOIN sis_srs_usuario AS U10 ON U10.CUS = D4.CUS "
            "LEFT JOIN sis_srs_usuario AS U11 ON U11.CUS = D5.CUS "
            "LEFT JOIN sis_srs_usuario AS U12 ON U12.CUS = A.CF_IPFOR "
            "LEFT JOIN sis_srs_usuario AS U13 ON U13.CUS = A.CF_IPCLI "
            "LEFT JOIN sis_srs_usuario AS U14 ON U14.CUS = D1.CF_RPP "
            "LEFT JOIN sis_srs_usuario AS U15 ON U15.CUS = R.CUS "
            "LEFT JOIN sis_srs_usuario AS U16 ON U16.CUS = R1.CF_EVP "
            "LEFT JOIN sis_srs_usuario AS U17 ON U17.CUS = R1.CF_LDP "
            "LEFT JOIN sis_srs_usuario AS U18 ON U18.CUS = X.CUS "
            "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
            "WHERE %1 AND A.NR_OS = ? "
            "ORDER BY (A.NR_CTRLEPF = ?) DESC, A.NR_CTRLEPF DESC")
            .arg(quais == RegistrosCtrlepf::VIVOS ? QStringLiteral("A.SIT_REG = 'E'")
                                                  : QStringLiteral("A.SIT_REG <> 'X'")),
        {NR_OS, NR_CTRLEPF});
}

Recordset LER_ENVIO_DETALHE(long long NR_ENVIO)
{
    return LER_UNIDADES_REMESSA(NR_ENVIO);
}

Recordset LER_PREVISOES_CTRLEPF(long long NR_CTRLEPF, long long NR_PRTF)
{
    // The filter and its parameter are chosen by the same test and must stay paired. A non-zero
    // NR_PRTF brings that single forecast and ignores NR_CTRLEPF; zero brings all the live
    // forecasts of the record, in the order of their numbers.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_PRTF, A.NR_CTRLEPF, A.DT_INFO, A.FORNECEDOR_INFO, A.cMinfo, A.DT_PRTF, A.OBS_PRTF, A.CUS, "
            "A.DT_EM, A.HR_EM, A.SIT_REG, U.NOME AS USUARIO_PREVFOR, B.MEIO_INFO "
            "FROM OS_CTRLEPF_PREVTEC AS A "
            "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
            "LEFT JOIN ztr_meioinfo AS B ON B.cMinfo = A.cMinfo "
            "WHERE A.SIT_REG = 'E' AND %1 "
            "ORDER BY A.NR_PRTF")
            .arg(NR_PRTF != 0 ? QStringLiteral("A.NR_PRTF = ?") : QStringLiteral("A.NR_CTRLEPF = ?")),
        {NR_PRTF != 0 ? NR_PRTF : NR_CTRLEPF});
}

// Finds external-repair records by internal control number, by serial number or, for any other
// TIPO, by work order. Only fixed column tests enter the SQL text, and the typed value is bound to
// the marker.
Recordset LER_REGISTROS_CTRLEPF(const ChaveRegistrosCtrlepf& chave)
{
    QString condicao;
    Valor valor;
    if (chave.TIPO == QLatin1String("CONTROLE INTERNO")) {
        condicao = QStringLiteral("A.CTRL_INTERNO = ?");
        // The empty test is needed because all_of is true for an empty range, which would send a
        // blank number to the mask.
        const bool inteiro = !chave.NUMERO.isEmpty() &&
                             std::all_of(chave.NUMERO.begin(), chave.NUMERO.end(), [](QChar c) { return c.isDigit(); });
        // An all-digit number is brought to the stored form with its prefix and leading zeros, so
        // "123" is searched as "P000123". Anything else, such as a number typed with its P, is
        // searched as it stands.
        valor = inteiro ? texto::formatarTexto(chave.NUMERO, QStringLiteral("P000000")) : chave.NUMERO;
    } else if (chave.TIPO == QLatin1String("NUMERO DE SERIE")) {
        condicao = QStringLiteral("A.SERIE_PECA = ?");
        valor = chave.NUMERO;
    } else {
        condicao = QStringLiteral("A.NR_OS = ?");
        valor = chave.NR_OS;
    }
    // In this query A is the work order and AE the external-repair record, so the filter looks at
    // the work order's SIT_REG. In LER_OS_CTRLEPF the alias A means the external-repair record.
    if (chave.PENDENTES) condicao += QStringLiteral(" AND A.SIT_REG = 'E'");
    // The arg call binds to the last literal alone, where %1 stands. A marker moved to the first
    // literal, before the equipment expression, would stay unreplaced. Since the WHERE tests
    // columns of the work order, a record whose work order is not found does not come back,
    // despite the left join.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT AE.NR_CTRLEPF, AE.IDtCTRLEPF, AE1.TIPO_CTRLEPF, A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, "
            "A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.CUS, A.DT_EM, A.HR_EM, A.SIT_REG, B.SIT_OS, B.S_PROD, B.SPS, "
            "B.CF_TEC, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS, E.NR_FISCAL, L.CRS, L.HR_EM AS HR_FISCAL, "
            "L.DT_EM AS DT_FISCAL, L.CMZ, N.NR_DF, N.DT_DF, C1.RAZAO_SOCIAL, P.CODIGO, P.NOME_PRODUTO, ") + services::SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("K.EQP")) + QStringLiteral(" AS EQP, "
            "K.CLPROD, "
            "K.PM, J.PN_CLIENTE, Z.STATUS AS STATUS_MERIDANO "
            "FROM os_ctrlepf AS AE "
            "LEFT JOIN os_ctrlepf_idtipo AS AE1 ON AE1.IDtCTRLEPF = AE.IDtCTRLEPF "
            "LEFT JOIN os AS A ON A.NR_OS = AE.NR_OS "
            "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN osztr_sitproduto AS B1 ON B1.S_PROD = B.S_PROD "
            "LEFT JOIN osztr_sitos AS B2 ON B2.SIT_OS = B.SIT_OS "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS E ON E.RMR = A.RMR "
            "LEFT JOIN FISCAL_ARQLF AS L ON L.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO AS N ON N.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN sis_rs_cliente AS C1 ON C1.CRS = L.CRS "
            "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_SERVICO AS K ON K.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = AE.SPS "
            "WHERE %1 "
            "ORDER BY AE.NR_CTRLEPF")
            .arg(condicao),
        {valor});
}

// ---------------------------------------------------------------------------------------------
// Status rule

ProximoStatus ATUALIZAR_STATUS_MERIDANO(const QString& PROCESSO, const QString& sREP, const QString& SITUACAO_ORCA,
                                        const QString& SITORCA)
{
    using plataforma::sonda::igual;
    using plataforma::sonda::umDe;
    // Each path below returns either a status with an empty message or an empty status with a
    // message for the user. The caller has to look at the message before it writes, since nothing
    // here stops the step.
    if (umDe("PROCESSO", PROCESSO, {QStringLiteral("POSICAO REPARO"), QStringLiteral("ORCAMENTO")})) {
        static const std::pair<const char*, const char*> posicoes[] = {{"1", "399"}, {"2", "387"}, {"3", "390"},
                                                                       {"4", "398"}, {"5", "387"}, {"7", "387"}};
        // For example, sREP "3" gives status 390, and "2", "5" and "7" all give 387. A position
        // outside the table, such as "8", goes on to the budget test and then to the refusal
        // message.
        for (const auto& [posicao, status] : posicoes)
            if (igual("sREP", sREP, QLatin1String(posicao))) return {QString::fromLatin1(status), {}};
        // A budget sent gives 388 when the text of its situation is "APROVAR ORÇAMENTO" and 385
        // for any other text. This compares the text shown, accents included, so a change to that
        // wording would move such budgets to 385.
        if (igual("sREP", sREP, POSICAO_ORCAMENTO_ENVIADO.texto()))
            return {igual("SITUACAO_ORCA", SITUACAO_ORCA, QStringLiteral("APROVAR ORÇAMENTO")) ? QStringLiteral("388")
                                                                                               : QStringLiteral("385"),
                    {}};
        return {{},
                QStringLiteral("A POSIÇÃO DE REPARO %1 NÃO LEVA O CTRLEPF A NENHUM STATUS - NADA FOI GRAVADO: "
                               "ESCOLHA A POSIÇÃO QUE O FORNECEDOR INFORMOU ENTRE AS DA LISTA")
                    .arg(sREP.isEmpty() ? QStringLiteral("(NENHUMA)") : sREP)};
    }
    if (igual("PROCESSO", PROCESSO, QStringLiteral("POSICAO FORRMA"))) {
        // the supplier's answer to an RMA: it repairs or swaps the unit in warranty, or refuses the
        // warranty and sends it back as it is
        if (igual("sREP", sREP, POSICAO_GARANTIA_APROVADA.texto())) return {QStringLiteral("399"), {}};
        if (igual("sREP", sREP, POSICAO_GARANTIA_REPROVADA.texto())) return {QStringLiteral("387"), {}};
        return {{},
                QStringLiteral("A POSIÇÃO %1 NÃO É UMA RESPOSTA DO FORNECEDOR AO RMA - NADA FOI GRAVADO: ESCOLHA "
                               "\"GARANTIA APROVADA\" OU \"GARANTIA REPROVADA\"")
                    .arg(sREP.isEmpty() ? QStringLiteral("(NENHUMA)") : sREP)};
    }
    // The decision is taken on the code SITORCA; the text SITUACAO_ORCA is used only to name the
    // situation in the message. Approval gives 388 and refusal 389.
    if (igual("PROCESSO", PROCESSO, QStringLiteral("POSICAO CLIENTE"))) {
        if (igual("SITORCA", SITORCA, SITUACAO_ORCAMENTO_APROVADO.texto())) return {QStringLiteral("388"), {}};
        if (igual("SITORCA", SITORCA, SITUACAO_ORCAMENTO_REPROVADO.texto())) return {QStringLiteral("389"), {}};
        return {{},
                QStringLiteral("A SITUAÇÃO DO ORÇAMENTO %1 NÃO É UMA POSIÇÃO DO CLIENTE - NADA FOI GRAVADO: O "
                               "ORÇAMENTO CONTINUA AGUARDANDO O CLIENTE, ESCOLHA \"ORÇAMENTO REPROVADO  S/CONSERTO\" "
                               "PARA A REPROVAÇÃO OU USE \"Aprovar\" PARA A APROVAÇÃO")
                    .arg(SITUACAO_ORCA.isEmpty() ? QStringLiteral("(NENHUMA)") : SITUACAO_ORCA)};
    }
    // A process with no branch above, such as "ALTERAR", ends here, so a caller that only corrects
    // data must not take its status from this rule.
    return {{}, QStringLiteral("O PASSO %1 NÃO DÁ PRÓXIMO STATUS AO CTRLEPF - NADA FOI GRAVADO").arg(PROCESSO)};
}

// ---------------------------------------------------------------------------------------------
// Budget values

Decimal VALOR_MONETARIO(const QString& TEXTO)
{
    return plataforma::regras::dinheiro(TEXTO);
}

namespace {

// The amounts of a budget as exact decimals, shared by the recalculation and the two checks so
// that they judge the same figures that the screen shows.
struct Valores {
    Decimal servico, desconto, terceirizacao, frete, outros, descontoFatura, fatura;
};

Valores valoresOrcamento(const QString& cCSF, const QString& vORCA_DIGITADO, const QString& vSERV_MOSTRADO,
                         const QString& vDESCONTO, const QString& vFRETE, const QString& vOUTROS, const QString& vDESC)
{
    Valores v;
    // Under account 3 the service value is the one typed; under any other account it is the one
    // already shown, and the typed text is ignored.
    v.servico = VALOR_MONETARIO(cCSF == QLatin1String("3") ? vORCA_DIGITADO : vSERV_MOSTRADO);
    v.desconto = VALOR_MONETARIO(vDESCONTO);
    v.terceirizacao = v.servico - v.desconto;
    v.frete = VALOR_MONETARIO(vFRETE);
    v.outros = VALOR_MONETARIO(vOUTROS);
    v.descontoFatura = VALOR_MONETARIO(vDESC);
    // Worked example: service 1000, discount 100, freight 50, others 0 and invoice discount 30
    // give an outsourcing value of 900 and an invoice of 900 + 50 + 0 - 30 = 920. No lower limit
    // is applied, so the result may be negative; DESCONTO_EXCEDENTE finds that case.
    v.fatura = v.terceirizacao + v.frete + v.outros - v.descontoFatura;
    return v;
}

}  // namespace

ValoresOrcamento RECALCULAR_VALORES_ORCAMENTO(const QString& cCSF, const QString& vORCA_DIGITADO,
                                              const QString& vSERV_MOSTRADO, const QString& vDESCONTO,
                                              const QString& vFRETE, const QString& vOUTROS, const QString& vDESC)
{
    const Valores v = valoresOrcamento(cCSF, vORCA_DIGITADO, vSERV_MOSTRADO, vDESCONTO, vFRETE, vOUTROS, vDESC);
    const QString mascara = QStringLiteral("###,###,##0.00");
    // The texts are returned by position, so their order must match the members of
    // ValoresOrcamento.
    return {texto::formatar(v.servico, mascara),       texto::formatar(v.desconto, mascara),
            texto::formatar(v.terceirizacao, mascara), texto::formatar(v.frete, mascara),
            texto::formatar(v.outros, mascara),        texto::formatar(v.descontoFatura, mascara),
            texto::formatar(v.fatura, mascara)};
}

QString DESCONTO_EXCEDENTE(const QString& cCSF, const QString& vORCA_DIGITADO, const QString& vSERV_MOSTRADO,
                           const QString& vDESCONTO, const QString& vFRETE, const QString& vOUTROS,
                           const QString& vDESC)
{
    const Valores v = valoresOrcamento(cCSF, vORCA_DIGITADO, vSERV_MOSTRADO, vDESCONTO, vFRETE, vOUTROS, vDESC);
    // The service discount is tested first because it also lowers the invoice. With service 100
    // and discount 120 the outsourcing value is -20, and vDESCONTO is the field to correct. With
    // service 100, freight 20 and invoice discount 130, only the invoice is negative, at -10, so
    // vDESC is named. An empty result means that neither discount is too large.
    if (v.terceirizacao < Decimal()) return QStringLiteral("vDESCONTO");
    if (v.fatura < Decimal()) return QStringLiteral("vDESC");
    return {};
}

QString VALOR_ALEM_DA_COLUNA(const QString& cCSF, const QString& vORCA_DIGITADO, const QString& vSERV_MOSTRADO,
                             const QString& vDESCONTO, const QString& vFRETE, const QString& vOUTROS,
                             const QString& vDESC)
{
    const Valores v = valoresOrcamento(cCSF, vORCA_DIGITADO, vSERV_MOSTRADO, vDESCONTO, vFRETE, vOUTROS, vDESC);
    // the outsourcing value is the service less its discount, both within the column: it fits
    if (plataforma::regras::cabe(v.fatura, VALOR_CTRLEPF)) return {};
    // Only freight or other costs can push the invoice past the column, so one of them is named:
    // vOUTROS when it has a value, otherwise vFRETE.
    return v.outros.zero() ? QStringLiteral("vFRETE") : QStringLiteral("vOUTROS");
}

RegraPosicaoFornecedor REGRA_POSICAO_FORNECEDOR(const QString& sREP, const QString& cCSF)
{
    const bool contrato = sREP == POSICAO_REPARO_CONTRATO.texto();
    const bool orcamento = sREP == POSICAO_ORCAMENTO_ENVIADO.texto();
    // The four flags go by position: whether the position takes values at all, whether it is the
    // contract one, whether it is the budget one, and whether it is a budget under the account
    // without contract. The first two or the first and third go together, and any other position
    // gives four false flags.
    return {contrato || orcamento, contrato, orcamento, orcamento && cCSF == CONTA_SEM_CONTRATO.texto()};
}

long long DIAS_DO_PRAZO(const QString& PRAZO)
{
    // The position of the word tells how many digits come before it. In "30 DIAS" the word starts
    // at index 3, so the first two characters are taken; in "120 DIAS" it starts at index 4, so
    // three are taken and the result is 120.
    const QString parte = PRAZO.mid(3, 4) == QLatin1String("DIAS") ? PRAZO.left(2) : PRAZO.left(3);
    return texto::numeroInicial(parte).paraInteiro(Arredondamento::Truncar);
}

// ---------------------------------------------------------------------------------------------
// Writers

QString CARIMBO_CTRLEPF(long long NR_OS)
{
    // The screen takes this stamp when it reads the record and hands it back in
    // PassoCtrlepf::CARIMBO. Table and key must be the same as in the check of GRAVAR_OS_CTRLEPF,
    // or the two stamps would not be comparable.
    return core::CARIMBO_REGISTRO(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_OS"), NR_OS);
}

QString MSG_CTRLEPF_ALTERADO(long long NR_OS)
{
    return QStringLiteral("O CTRLEPF DA ORDEM DE SERVIÇO %1 FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE ESTA TELA O "
                          "MOSTROU - NADA FOI GRAVADO: PESQUISE A ORDEM DE SERVIÇO DE NOVO E ALTERE SOBRE O QUE "
                          "ELA MOSTRAR")
        .arg(NR_OS);
}

// Writes one step of the record: checks the stamp, gathers the columns that the process allows,
// logs the values that a refusal is about to erase, and then updates. A step without a stamp skips
// the first check.
void GRAVAR_OS_CTRLEPF(const PassoCtrlepf& p)
{
    // first, while nothing is written: the records still as the screen read them
    if (p.CARIMBO) {
        try {
            core::EXIGIR_CARIMBO(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_OS"), p.NR_OS, *p.CARIMBO);
        } catch (const core::StatusAlterado&) {
            // The same exception type is thrown again, so callers that catch StatusAlterado still
            // do, but with a message that names the work order and tells the user what to do.
            throw core::StatusAlterado(MSG_CTRLEPF_ALTERADO(p.NR_OS));
        }
    }
    Atribuicoes a;
    // the supplier's answer to an RMA is a repair position of its own account
    const bool reparo = p.PROCESSO == QLatin1String("POSICAO REPARO") || p.PROCESSO == QLatin1String("POSICAO FORRMA");
    const bool orcamento = p.PROCESSO == QLatin1String("ORCAMENTO");
    if (reparo || orcamento) {
        a.numero("sREP", p.sREP);
        posicaoDoFornecedor(a, p);
        // the budget group: a repair position that is a budget (6); a supplier without contract
        // that returns the unit without repair (7) sent no budget and is owed nothing
        if (p.sREP == POSICAO_ORCAMENTO_ENVIADO.texto() || (orcamento && !semCobranca(p.sREP))) {
            // An "ORCAMENTO" step in contract position 1 also comes through here and keeps its
            // budget data, whereas a "POSICAO REPARO" in position 1 takes the branch below and is
            // marked as paid.
            a.numero("SIT_ORCA", p.SIT_ORCA);
            a.data("DT_ORCA", p.DT_ORCA);
            a.hora("HR_ORCA", p.HR_ORCA);
            a.definir("CF_ORCA", usuario());
            a.numero("PRZ_ORCA", p.PRZ_ORCA);
            a.data("DT_VAL", p.DT_VAL);
            a.texto("OBSORCAMENTO", p.OBSORCAMENTO);
            valoresDoPasso(a, p);
        } else {
            // The result is ignored on purpose of the branch: a position that is neither contract
            // nor free of charge adds no values, and the stored ones stay.
            valoresDaPosicao(a, p);
        }
        a.texto("DESCRICAO_SERVOFICINA", p.DESCRICAO_SERVOFICINA);
    } else if (p.PROCESSO == QLatin1String("ALTERAR")) {
        // the maintenance's alteration: the position with what it carries, no budget group
        a.numero("sREP", p.sREP);
        // The order of the tests matters: valoresDaPosicao must run first, because it writes the
        // values of contract and no-charge positions as well as answering. Only when it wrote
        // nothing does the budget position add its own values.
        if (!valoresDaPosicao(a, p) && p.sREP == POSICAO_ORCAMENTO_ENVIADO.texto()) {
            valoresDoPasso(a, p);
            a.texto("OBSORCAMENTO", p.OBSORCAMENTO);
        }
        posicaoDoFornecedor(a, p);
        // An emptied description is written as null, so an alteration can erase the stored text.
        // The steps above use texto, which would leave the old description in place.
        a.definir("DESCRICAO_SERVOFICINA",
                  p.DESCRICAO_SERVOFICINA.isEmpty() ? Valor() : Valor(p.DESCRICAO_SERVOFICINA));
    } else if (p.PROCESSO == QLatin1String("POSICAO CLIENTE")) {
        posicaoInformada(a, {"CLIENTE_INFORMOU", "DT_PCLI", "HR_PCLI", "CF_IPCLI", "DT_IPCLI", "HR_IPCLI"},
                         p.CLIENTE_INFORMOU, p.DT_PCLI, p.HR_PCLI);
        a.texto("DOCUMENTO", p.DOCUMENTO);
        a.numero("SIT_ORCA", p.SIT_ORCA);
        // a refusal is a position of its own, by which the unit's return goes on (unrepaired);
        // an approval keeps the budget's position
        if (p.sREP == POSICAO_REPROVADO.texto()) a.numero("sREP", p.sREP);
        // An approval arrives with a position that carries values, so the amounts stay. This
        // condition must remain equal to the one that guards the log below, or values would be
        // zeroed without a copy.
        if (semCobranca(p.sREP)) valoresZerados(a);
    }
    // The new status travels in the same update as the step's data. Without one, the stored status
    // stays.
    a.numero("SPS", p.SPS_NEW);
    // Reached with nothing to write only when the process has no branch above and brings no new
    // status, since each of those branches records at least a user or a description.
    if (a.vazio()) return;

    // Opened after the early return, so an empty step takes no connection, and held until the end
    // of the function, covering both the log and the update.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    if (p.PROCESSO == QLatin1String("POSICAO CLIENTE") && semCobranca(p.sREP)) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        // the refusal's own log: the supplier's values it replaces with zeros, so that its
        // reversal brings them back
        G_SQL = QStringLiteral(
            "INSERT INTO os_ctrlepf_recusa (NR_CTRLEPF, NR_OS, vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, "
            "vFATURA, SIT_PAG, CUS, DT_EM, HR_EM, SIT_REG) "
            "SELECT NR_CTRLEPF, NR_OS, vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, vFATURA, SIT_PAG, ?, ?, ?, 'E' "
            "FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'");
        // Must run before ALTERAR: the insert copies the amounts from the live record itself, and
        // after the update it would copy the zeros. The parameters fill the three recording
        // columns first and the work order last.
        G_CONEXAO.executar(G_SQL, {usuario(), momento.dataIso(), momento.hora, p.NR_OS});
    }
    services::registro_ctrlepf::ALTERAR(p.NR_OS, a.atribuicoes());
}

void GRAVAR_OS_ARQUIVO_POSICAO(long long NR_OS, const QString& SPS_NEW)
{
    // No new status means that the work order keeps its own. GRAVAR_OS_CTRLEPF does not call this
    // function, so a step that moves the work order too has to call both.
    if (SPS_NEW.isEmpty()) return;
    services::posicao_os::MUDAR_STATUS(NR_OS, plataforma::regras::chaveDeBusca(SPS_NEW));
}

long long GRAVAR_OS_CTRLEPF_PREVTEC(const PrevisaoFornecedor& p)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    db::NovaLinha previsao(QStringLiteral("OS_CTRLEPF_PREVTEC"));
    // Blank texts are stored as null and not as empty strings; the two dates below follow the same
    // rule when they are blank or incomplete.
    const auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? Valor() : Valor(t); };
    previsao["NR_CTRLEPF"] = p.NR_CTRLEPF;
    previsao["DT_INFO"] = DATA_PREENCHIDA(p.DT_INFO) ? Valor(isoDaData(p.DT_INFO)) : Valor();
    previsao["FORNECEDOR_INFO"] = textoOuNulo(p.FORNECEDOR_INFO);
    previsao["cMinfo"] = plataforma::regras::chaveDeBusca(p.cMinfo);
    previsao["DT_PRTF"] = DATA_PREENCHIDA(p.DT_PRTF) ? Valor(isoDaData(p.DT_PRTF)) : Valor();
    previsao["OBS_PRTF"] = textoOuNulo(p.OBS_PRTF);
    previsao["CUS"] = usuario();
    previsao["DT_EM"] = momento.dataIso();
    previsao["HR_EM"] = momento.hora;
    // Marks the forecast as live, which is the condition that LER_PREVISOES_CTRLEPF filters by;
    // with another value the new row would not be listed.
    previsao["SIT_REG"] = "E";
    return previsao.gravar(G_CONEXAO);
}

bool MOTIVO_DE_ESTORNO(const QString& PSE)
{
    // The code is read into a Processo before the comparison, so the test is between processes and
    // not between texts. A new reason for reversal has to be added to this list to be recognised.
    return plataforma::umDe(plataforma::Processo::lido(PSE),
                            {PSE_REIMPRIMIR_FICHA, PSE_ESTORNAR_ENVIO, PSE_ESTORNAR_ORCAMENTO,
                             PSE_ESTORNAR_POSICAO_REPARO, PSE_ESTORNAR_POSICAO_CLIENTE});
}

QString CONTEXTO_DA_ABERTURA(const QString& CONTEXTO)
{
    // Only the form's own context or one of the menu families passes through. Any other text
    // becomes empty, so callers need to handle just the known names and the empty one.
    if (CONTEXTO == QLatin1String(CONTEXTO_PROPRIO)) return CONTEXTO;
    for (const char* familia : CONTEXTOS_DO_MENU)
        if (CONTEXTO == QLatin1String(familia)) return CONTEXTO;
    return {};
}

QString STATUS_COM_TEXTO(const QString& SPS)
{
    return services::STATUS_COM_TEXTO(SPS);
}

QString MSG_PASSO_GRAVADO(const QString& PROCESSO, const QString& SITORCA, const QString& NR_CTRLEPF,
                          const QString& NR_OS, const QString& SPS)
{
    // A process without a title below keeps its own name in the message, so a new step still gives
    // a readable text.
    QString passo = PROCESSO;
    if (PROCESSO == QLatin1String("POSICAO REPARO")) passo = QStringLiteral("POSIÇÃO REPARO");
    else if (PROCESSO == QLatin1String("ORCAMENTO")) passo = QStringLiteral("ORÇAMENTO DO FORNECEDOR");
    else if (PROCESSO == QLatin1String("POSICAO FORNECEDOR")) passo = QStringLiteral("PREVISÃO DO FORNECEDOR");
    else if (PROCESSO == QLatin1String("POSICAO FORRMA")) passo = QStringLiteral("POSIÇÃO RMA");
    else if (PROCESSO == QLatin1String("POSICAO CLIENTE"))
        passo = SITORCA == SITUACAO_ORCAMENTO_APROVADO.texto()    ? QStringLiteral("ORÇAMENTO APROVADO PELO CLIENTE")
                : SITORCA == SITUACAO_ORCAMENTO_REPROVADO.texto() ? QStringLiteral("ORÇAMENTO REPROVADO PELO CLIENTE")
                                                                  : QStringLiteral("POSIÇÃO DO CLIENTE");
    // The four texts go in a single arg call, which replaces all the markers in one pass; a
    // percent sign inside the status text is therefore not taken for a marker. The work order is
    // %4 although it comes before the status in the parameters.
    return QStringLiteral("%1 - CTRLEPF NR >>>> %2 GRAVADO COM SUCESSO - STATUS >> %3 - ORDEM DE SERVIÇO >> %4")
        .arg(passo, NR_CTRLEPF, STATUS_COM_TEXTO(SPS), NR_OS);
}

void CARREGAR_PROCESSOS_CTRLEPF(plataforma::ui::Combo& CMBSEL, plataforma::ui::Rotulo& LBLPRC,
                                plataforma::ui::Rotulo& LBLSELECAO, const plataforma::ui::Rotulo& LBLOUTROFORM,
                                bool proprio, long long PRC_PROPRIO, long long PRC_CMER)
{
    const long long prc = proprio ? PRC_PROPRIO : PRC_CMER;
    // The label must be filled before the combo is loaded, because both loaders receive LBLPRC
    // itself as the filter and not the number.
    LBLPRC.setText(QString::number(prc));
    LBLSELECAO.setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(prc));
    const QString tabela = QStringLiteral("meridano_doc_pse_processo");
    if (proprio)
        services::CARREGAR_COMBO_DOC_FILTRO(CMBSEL, tabela, QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    else
        services::CARREGAR_COMBO_DOC_FILTRO_CMER(CMBSEL, tabela, QStringLiteral("SEL"), LBLOUTROFORM,
                                                 QStringLiteral("PRC"), LBLPRC);
}

QString AJUDA_DA_UNIDADE(const QString& PROCESSO, bool estorno, const QStringList& botoes)
{
    const QString desistir = QStringLiteral(" - OU TECLE CANCELAR PARA DESISTIR");
    // A step in progress is looked at before estorno, so while one is open its own instruction is
    // shown even if the reversal tab is available.
    if (QStringList{QStringLiteral("POSICAO REPARO"), QStringLiteral("ORCAMENTO"), QStringLiteral("POSICAO FORRMA")}
            .contains(PROCESSO))
        return QStringLiteral("ESCOLHA A POSIÇÃO DO FORNECEDOR, INFORME QUEM A DEU E TECLE SALVAR") + desistir;
    if (PROCESSO == QLatin1String("POSICAO FORNECEDOR"))
        return QStringLiteral("INFORME A PREVISÃO DO FORNECEDOR E TECLE PREVISÃO") + desistir;
    if (PROCESSO == QLatin1String("POSICAO CLIENTE"))
        return QStringLiteral("INFORME O RESPONSAVEL DO CLIENTE PELA POSIÇÃO E TECLE SALVAR") + desistir;
    const QString voltar = QStringLiteral("CANCELAR PARA ESCOLHER OUTRA UNIDADE");
    if (estorno)
        return QStringLiteral("NA ABA ESTORNAR ESCOLHA O MOTIVO, INFORME A JUSTIFICATIVA E MARQUE A CIÊNCIA PARA "
                              "TECLAR ESTORNAR - OU TECLE ") +
               voltar;
    // each step button shown, by what it enters
    static const std::pair<const char*, const char*> PASSOS[] = {
        {"BTPOSICAOREP", "POSIÇÃO REPARO PARA A POSIÇÃO DO FORNECEDOR"},
        {"BtOrcamento", "ORÇAMENTO PARA O ORÇAMENTO DO FORNECEDOR"},
        {"BTPOSRMA", "POSIÇÃO RMA PARA A RESPOSTA DO FORNECEDOR AO RMA"},
        {"BTAPROVAR", "APROVAR OU REPROVAR PARA A POSIÇÃO DO CLIENTE SOBRE O ORÇAMENTO"},
        {"BTPOSICAOFOR", "PREV FOR PARA A PREVISÃO DO FORNECEDOR"},
    };
    QStringList passos;
    // The phrases follow the order of the table and not that of botoes, and a button without an
    // entry is ignored. With BTPOSICAOFOR and BTPOSICAOREP shown, the repair position comes first.
    // The phrases have accents and need fromUtf8, while the button names are plain ASCII.
    for (const auto& [botao, texto] : PASSOS)
        if (botoes.contains(QLatin1String(botao))) passos << QString::fromUtf8(texto);
    // With no step button on show the only way on is to cancel, so the sentence is built without
    // the list and its "OU".
    if (passos.isEmpty()) return QStringLiteral("TECLE ") + voltar;
    return QStringLiteral("TECLE ") + passos.join(QStringLiteral(" OU ")) + QStringLiteral(" - OU TECLE ") + voltar;
}

}  // namespace external_repair
