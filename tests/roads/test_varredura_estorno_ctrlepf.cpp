// The reversals of the external-repair screens (the dispatch, the supplier's budget, the supplier's
// position, the customer's answer). Their status rule swept over every reversal process the
// catalogue gives the workflow, dispatch and maintenance screens' procedures and every status
// docs/status.md gives an external-repair record; then each reversal run as the maintenance screen
// runs it, over a unit of each record type at each of those statuses: its gates, its log and its
// step. A reversal refused writes nothing; one saved leaves the unit where a list of a step of
// this program takes it (read from the steps' own lists: listagens.h), or where a program of the
// family or an end of the road does, with its record at its side.

#include "estrada.h"
#include "posteriores.h"
#include "listagens.h"
#include "varredura.h"

#include "support/caixas_gravadas.h"
#include "support/familia.h"
#include "support/suporte.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "external_repair/estornos_ctrlepf.h"
#include "external_repair/manutencao_remessa.h"
#include "external_repair/manutencao_ctrlepf.h"
#include "external_repair/remessa_ctrlepf.h"
#include "core/passo_guardado.h"
#include "services/portao_os.h"

#include "platform/globais.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::Desfecho;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

// the record types and their kinds as the demo's installation has them (a type of no kind: "")
class VarreduraEstornoCtrlepf : public estradas::varredura::SobreODemo {};

QStringList statusDoRegistro(const QString& registro)
{
    QStringList s;
    for (const estradas::tabela::Linha& l : estradas::tabela::tabelaDoProjeto().linhas)
        if (l.registro == registro && !s.contains(l.status)) s << l.status;
    return s;
}

// the reversals of the procedures of the workflow (form 89), dispatch (form 301) and maintenance
// (form 304) screens
QStringList processosDeEstorno()
{
    return valores(QStringLiteral(
        "SELECT DISTINCT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS IN (89, 301, 304) AND P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' ORDER BY P.PSE"));
}

TEST_F(VarreduraEstornoCtrlepf, EveryReversalGivesTheRecordBackOrIsRefused)
{
    Varredura v(QStringLiteral("the external-repair reversal's rule"), {QStringLiteral("external repair")});
    const QStringList processos = processosDeEstorno();
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of an external-repair record";
    const QStringList antes = statusDoRegistro(QStringLiteral("external repair"));
    const QStringList tipos =
        valores(QStringLiteral("SELECT DISTINCT COALESCE(CTRLEPF, '') FROM os_ctrlepf_idtipo WHERE SIT_REG = 'E'"));
    ASSERT_FALSE(tipos.isEmpty());
    combinar({processos, antes, tipos}, [&](const QStringList& c) {
        const external_repair::ProximoStatus p = external_repair::STATUS_DO_ESTORNO(c[0], c[1], c[2]);
        v.conferir(QStringLiteral("process %1, a record of kind \"%3\" at %2").arg(c[0], c[1], c[2]), c[1].toLongLong(),
                   Desfecho{p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa});
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

class VarreduraEstornoCtrlepfDemo : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
    }

    // A unit of the outsourcing demo's customer at status `sps` (its position), with its live
    // record of type `tipo` at the same status in a dispatch of its own, also at it, to the demo's
    // workshop: the supplier's budget and position stored and the customer's answer given, so that
    // every reversal finds something to undo.
    static void unidade(long long os, long long sps, const QString& tipo)
    {
        using suporte::executar;
        executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, CRS, SIT_REG) "
                 "VALUES (?, 91631, 5501, ?, ?, 19, 'N', 'OK', 1, 1631, 'E')",
                 {os, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0')), QStringLiteral("SN-%1").arg(os)});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, SIT_REG) "
                 "VALUES (?, 91631, 4, 15, ?, 1, 'E')",
                 {os, sps});
        executar("INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, "
                 "RMR, ITEM, CTRL_INTERNO, SIT_REG) VALUES (1, ?, 91631, 1631, 1631, 1, 5501, 19, 16031, '2026-12-02', "
                 "91631, 1, ?, 'E')",
                 {os, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0'))});
        executar("INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                 "VALUES (?, ?, 4, 88980, 1, '2026-12-10', '10:00:00', ?, 'E')",
                 {os, tipo, sps});
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, cCSF, NR_OS, CUS, DT_EM, HR_EM, "
            "SPS, SIT_REG, NR_ENVIO, sREP, FORNECEDOR_INFORMOU, DT_POS, HR_POS, vSERV, vTERZ, vFATURA, SIT_PAG, "
            "SIT_ORCA, DT_VAL, OBSORCAMENTO, CLIENTE_INFORMOU, DT_PCLI) "
            "SELECT ?, T.IDtCTRLEPF, T.CTRLEPF, 'OS', ?, 3, ?, 1, '2026-12-10', '10:00:00', ?, 'E', ?, 6, 'PEDRO', "
            "'2026-12-12', '10:00:00', 300, 300, 300, '1', '9', '2026-12-22', 'TROCA DO MODULO', 'ANA', '2026-12-14' "
            "FROM os_ctrlepf_idtipo T WHERE T.IDtCTRLEPF = ?",
            {os, os, os, sps, os, tipo});
    }

    // Every row of the unit's position, record and dispatch, and the reversal logs: what a refusal
    // must leave as it stood.
    static QString estado(long long os)
    {
        return core::CARIMBO_REGISTRO(QStringLiteral("os_arquivo_posicao"), QStringLiteral("NR_OS"), os) + "|" +
               core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_OS"), os) + "|" +
               core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf_envio"), QStringLiteral("NR_ENVIO"), os) + "|" +
               QString::number(suporte::contar(QStringLiteral("sis_reg_estorno")));
    }
};

// Each reversal of the maintenance screen, by order, over a unit of each record type at each
// status of the record: refused by its gates or its rule with nothing written, or saved with its
// log, the unit and its record then where a step's list (or the family, or an end) takes them.
TEST_F(VarreduraEstornoCtrlepfDemo, EveryReversalLeavesTheUnitWhereAStepTakesItOrRefusesWritingNothing)
{
    const QStringList processos = processosDeEstorno();
    const QStringList statuses = statusDoRegistro(QStringLiteral("external repair"));
    const QStringList tipos = valores(QStringLiteral("SELECT IDtCTRLEPF FROM os_ctrlepf_idtipo WHERE SIT_REG = 'E' "
                                                     "ORDER BY IDtCTRLEPF"));
    ASSERT_FALSE(processos.isEmpty());
    ASSERT_FALSE(tipos.isEmpty());
    estradas::listagens::Listagens listas(mensagens);
    estradas::varredura::Achados achados;
    const auto falta = [&](const QString& texto, const QString& caso) { achados.falta(texto, caso); };
    long long os = 76000;
    combinar({processos, statuses, tipos}, [&](const QStringList& c) {
        ++os;
        achados.caso();
        const QString pse = c[0];
        const long long sps = c[1].toLongLong();
        const QString caso = QStringLiteral("process %1, a unit of type %3 at %2").arg(c[0], c[1], c[2]);
        unidade(os, sps, c[2]);
        const QString antes = estado(os);

        // the maintenance's search by order: the order's gate, then the reversal's own refusals
        suporte::CaixasGravadas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        QString numero = QString::number(os);
        bool admitido = services::VALIDAR_OS_PROCESSO(pse.toLongLong(), QStringLiteral("ORDEM DE SERVIÇO"), numero) == os &&
                        external_repair::VERIFICAR_ESTORNO_CTRLEPF(pse, os, os);
        G_VER.clear();
        external_repair::ProximoStatus volta;
        if (admitido) {
            volta = external_repair::STATUS_DO_ESTORNO(pse, c[1], external_repair::CTRLEPF_DO_ENVIO(os));
            admitido = !volta.recusado();
        }
        bool gravado = false;
        if (admitido) {
            gravado = core::PASSO_GUARDADO([&] {
                if (pse == QLatin1String("9657"))
                    core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF_ENVIO"), QStringLiteral("NR_ENVIO"), os,
                                        QStringLiteral("SPS"), sps);
                else
                    core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), os,
                                        QStringLiteral("SPS"), sps);
                external_repair::GRAVAR_REG_ESTORNO(
                    pse, external_repair::DOCUMENTO_DO_ESTORNO(pse, numero, numero), QStringLiteral("1"),
                    QStringLiteral("VARREDURA"), os, os, {"Y-0304-00014", "Y-0304-00015"});
                external_repair::ESTORNAR_CTRLEPF(pse, os, os, volta.SPS);
            });
        }
        plataforma::ui::definirProvedorMensagens(&mensagens);
        if (!gravado) {
            achados.desfecho(QStringLiteral("refused"));
            if (estado(os) != antes) falta(QStringLiteral("refused, and wrote all the same"), caso);
            return;
        }

        const plataforma::db::Recordset depois = suporte::consultar(
            "SELECT B.SPS AS POSICAO, C.SPS AS REGISTRO, C.NR_CTRLEPF FROM os_arquivo_posicao B "
            "LEFT JOIN os_ctrlepf C ON C.NR_OS = B.NR_OS AND C.SIT_REG = 'E' WHERE B.NR_OS = ? AND B.SIT_REG = 'E'",
            {os});
        const long long posicao = depois["POSICAO"].inteiro();
        achados.desfecho(QString::number(posicao));
        if (suporte::contar(QStringLiteral("sis_reg_estorno_detalhe"),
                            QStringLiteral("TABELA = 'OS_CTRLEPF' AND CAMPO = 'NR_CTRLEPF' AND INFORMACAO = ?"),
                            {QString::number(os)}) == 0)
            falta(QStringLiteral("saved, its log naming no record it undid"), caso);
        if (!depois["NR_CTRLEPF"].ehNulo() && depois["REGISTRO"].inteiro() != posicao)
            falta(QStringLiteral("leaves the unit at %1 and its record at %2").arg(posicao).arg(depois["REGISTRO"].inteiro()),
                  caso);
        const bool tomada = !listas.quemToma(os).isEmpty() ||
                            listas.familiaOuFim(QStringLiteral("service order"), posicao) ||
                            (!depois["REGISTRO"].ehNulo() &&
                             listas.familiaOuFim(QStringLiteral("external repair"), depois["REGISTRO"].inteiro()));
        if (!tomada)
            falta(QStringLiteral("leaves the unit at %1 (its record at %2), where no list of a step takes it")
                      .arg(posicao)
                      .arg(depois["REGISTRO"].texto()),
                  caso);
    });
    EXPECT_GT(achados.casos(), 0);
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_GT(achados.desfechos().size(), 1u) << "no reversal was ever saved";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every reversal over every state a later step leaves: a demo unit walked on the real screens
// (and the family's programs) up to each later step; then each reversal looked up on every screen
// that reaches it, and saved as those screens save it. Each ends refused with nothing written, or
// with its own step undone and every later row as it stood; afterwards no unit is both waiting at
// a step and on a live record of a later one. The states are named by the step that made them:
// the sweep is not told which reversals they catch.

namespace {

using namespace plataforma;
using namespace suporte;

// the contract road's unit (the demo's dispatch list) and the budget road's (at the supplier
// without contract)
constexpr long long OS_CONTRATO = 88931;
const QString CTRLI_CONTRATO = QStringLiteral("P889310");
// the unit dispatched beside it, so that the dispatch and the remittance hold more than the one
// record a maintenance alteration may take out of them
constexpr long long OS_AO_LADO = 88932;
constexpr long long OS_ORCA = 88324;
const QString CTRLI_ORCA = QStringLiteral("P883240");

struct Estado {
    const char* nome;  // the later step that made it
    long long os;
    const char* passos;  // the steps walked, in order, one letter each (see `andar`)
};
// d dispatch, o dispatch with its purchase order, r remittance, n the remittance's invoice,
// c purchasing settles the order and remits, p the supplier's position (no repair), v the supplier's
// return note, b the supplier's budget, a the customer's approval, x the customer's refusal,
// s the supplier's no repair after the approval, l the receiving desk's send of the returned unit
// to the laboratory
const Estado ESTADOS[] = {
    {"despacho", OS_CONTRATO, "d"},
    {"despacho_com_ordem_de_compra", OS_CONTRATO, "o"},
    {"remessa", OS_CONTRATO, "dr"},
    {"nota_da_remessa", OS_CONTRATO, "drn"},
    {"ordem_de_compra_baixada_e_remetida", OS_CONTRATO, "oc"},
    {"posicao_do_fornecedor", OS_CONTRATO, "drnp"},
    {"posicao_apos_a_ordem_de_compra", OS_CONTRATO, "ocp"},
    {"retorno_do_fornecedor", OS_CONTRATO, "drnpv"},
    {"retorno_sem_posicao", OS_CONTRATO, "drnv"},
    {"orcamento_do_fornecedor", OS_ORCA, "b"},
    {"aprovacao_do_cliente", OS_ORCA, "ba"},
    {"recusa_do_cliente", OS_ORCA, "bx"},
    {"sem_conserto_apos_a_aprovacao", OS_ORCA, "bas"},
    {"retorno_apos_a_aprovacao", OS_ORCA, "bav"},
    {"retorno_apos_a_recusa", OS_ORCA, "bxv"},
    {"retorno_do_orcamento", OS_ORCA, "bv"},
    {"retorno_enviado_ao_laboratorio", OS_CONTRATO, "drnpvl"},
    {"retorno_aprovado_enviado_ao_laboratorio", OS_ORCA, "bavl"},
};
// the reversals, and the maintenance's alterations that take one record out of its dispatch
// (M01) or out of its remittance (M02)
const char* const REVERSOES[] = {"9657", "9658", "9659", "9660", "9665", "M01", "M02"};

// The caption the reversal list of a screen gives process `pse` (the catalogue's row of the screen's
// procedure), whatever it says.
QString legendaDe(const processo::TelaProcesso& t, const QString& pse)
{
    const db::Recordset r = consultar(
        "SELECT SEL FROM meridano_doc_pse_processo WHERE PSE = ? AND PRC = ? AND CMER = 'ESTORNAR' AND SIT_REG = 'E'",
        {pse.toLongLong(), t.LBLPRC->text().toLongLong()});
    return r.eof() ? QStringLiteral("(process %1 is in no reversal list of the screen)").arg(pse) : r["SEL"].texto();
}

bool alteracao(const QString& pse)
{
    return pse.startsWith(QLatin1Char('M'));
}

struct Caso {
    int estado;
    const char* pse;
};

std::vector<Caso> casos()
{
    std::vector<Caso> c;
    for (int e = 0; e < static_cast<int>(std::size(ESTADOS)); ++e)
        for (const char* pse : REVERSOES) c.push_back({e, pse});
    return c;
}

// What the unit's trip holds, read before the reversal: the keys of every step's rows.
struct Viagem {
    long long registro = 0, envio = 0, remessa = 0, rmx = 0, prenota = 0, rmr = 0;
    QString sps, ctrlepf;
    QList<long long> ordens;  // the dispatch's purchase orders
};

Viagem lerViagem(long long os)
{
    Viagem v;
    const db::Recordset c = consultar(
        "SELECT C.NR_CTRLEPF, C.NR_ENVIO, C.NR_RMT, C.SPS, C.RMR, M.RMX, "
        "(SELECT A.NR_FISCAL FROM fiscal_arqlf_arqsaida A WHERE A.RMX = M.RMX AND A.SIT_REG = 'E' LIMIT 1) AS PRENOTA "
        "FROM os_ctrlepf C LEFT JOIN os_ctrlepf_rmt M ON M.NR_RMT = C.NR_RMT AND M.SIT_REG = 'E' "
        "WHERE C.NR_OS = ? AND C.SIT_REG = 'E' ORDER BY C.NR_CTRLEPF DESC LIMIT 1",
        {os});
    if (c.eof()) return v;
    const auto n = [&](const char* campo) { return c[campo].ehNulo() ? 0LL : c[campo].inteiro(); };
    v.registro = n("NR_CTRLEPF");
    v.envio = n("NR_ENVIO");
    v.remessa = c["RMX"].ehNulo() ? 0 : n("NR_RMT");
    v.rmx = n("RMX");
    v.prenota = n("PRENOTA");
    v.rmr = n("RMR");
    v.sps = c["SPS"].texto();
    v.ctrlepf = external_repair::CTRLEPF_DO_ENVIO(v.envio);
    for (db::Recordset o = consultar("SELECT NR_OCF FROM ctrlepf_envio_ocf WHERE NR_ENVIO = ?", {v.envio}); !o.eof();
         o.moveNext())
        v.ordens << o["NR_OCF"].inteiro();
    return v;
}

QString carimbo(const char* tabela, const char* chave, long long valor)
{
    return QString::fromLatin1(tabela) + "=" +
           core::CARIMBO_REGISTRO(QString::fromLatin1(tabela), QString::fromLatin1(chave), valor);
}

// The columns of the record one step writes.
QString colunas(long long registro, const char* lista)
{
    const db::Recordset r = consultar(QStringLiteral("SELECT CONCAT_WS('|', %1) AS C FROM os_ctrlepf WHERE NR_CTRLEPF = ?")
                                          .arg(QString::fromLatin1(lista)),
                                      {registro});
    return r.eof() ? QString() : r["C"].texto();
}

// The cells of the unit's live record and position, by column: what a step wrote there shows as
// the cells it changed.
std::map<QString, QString> celulas(long long os)
{
    std::map<QString, QString> c;
    const db::Recordset r = consultar("SELECT * FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY NR_CTRLEPF DESC "
                                      "LIMIT 1",
                                      {os});
    if (!r.eof())
        for (const QString& coluna : r.colunas()) c[QStringLiteral("os_ctrlepf.") + coluna] = r[coluna].texto();
    c[QStringLiteral("os_arquivo_posicao.SPS")] =
        consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["SPS"].texto();
    return c;
}

// The rows each step of the trip wrote, in the steps' order, read as they stand.
enum Passo { DESPACHO, REMESSA, NOTA, POSICAO, DECISAO, RETORNO };
std::vector<QString> linhasDosPassos(const Viagem& v)
{
    QString despacho = carimbo("os_ctrlepf_envio", "NR_ENVIO", v.envio) + carimbo("ctrlepf_envio_ocf", "NR_ENVIO", v.envio);
    for (long long o : v.ordens)
        despacho += carimbo("fin_ocf", "NR_OCF", o) + carimbo("fin_ocf_previsao", "NR_OCF", o);
    return {
        despacho,
        carimbo("os_ctrlepf_rmt", "NR_RMT", v.remessa) + carimbo("derec_rmx", "RMX", v.rmx) +
            carimbo("fiscal_arqlf_arqsaida", "NR_FISCAL", v.prenota) + carimbo("fiscal_arqlf", "NR_FISCAL", v.prenota),
        carimbo("fiscal_arqlf_nfe_proprio", "NR_FISCAL", v.prenota),
        colunas(v.registro, "sREP, FORNECEDOR_INFORMOU, DT_POS, vSERV, vFATURA, SIT_PAG, DESCRICAO_SERVOFICINA"),
        // a budget waiting for the customer (9) is the budget's, not a decision
        colunas(v.registro, "IF(SIT_ORCA = '9', NULL, SIT_ORCA), CLIENTE_INFORMOU, DT_PCLI"),
        colunas(v.registro, "RMR, NR_NFR, DT_NFR") + carimbo("derec_rmr", "RMR", v.rmr) +
            carimbo("derec_rmr_reldados", "RMR", v.rmr),
    };
}

// The step each reversal undoes.
Passo passoDe(const QString& pse)
{
    if (pse == QLatin1String("9657") || pse == QLatin1String("M01")) return DESPACHO;
    if (pse == QLatin1String("9665") || pse == QLatin1String("M02")) return REMESSA;
    if (pse == QLatin1String("9660")) return DECISAO;
    return POSICAO;
}

// Everything of the unit and its trip, and the reversal logs: what a refusal leaves as it stood.
QString tudo(long long os, const Viagem& v)
{
    QString t = carimbo("os_arquivo_posicao", "NR_OS", os) + carimbo("os_ctrlepf", "NR_OS", os) +
                QString::number(contar(QStringLiteral("sis_reg_estorno")));
    for (const QString& l : linhasDosPassos(v)) t += "|" + l;
    return t;
}

// A unit in two places, or a live row of a later step left pointing at what is gone; empty when
// the unit is in one.
QStringList emDoisLugares(long long os)
{
    QStringList f;
    const db::Recordset c = consultar(
        "SELECT C.SPS, C.sREP, C.SIT_ORCA, C.RMR, C.NR_ENVIO, B.SPS AS POSICAO, "
        "(SELECT COUNT(*) FROM os_ctrlepf_envio E WHERE E.NR_ENVIO = C.NR_ENVIO) AS ENVIOS, "
        "(SELECT COUNT(*) FROM derec_rmr R JOIN derec_rmr_reldados I ON I.RMR = R.RMR AND I.SIT_REG = 'E' "
        " WHERE R.SIT_REG = 'E' AND I.NR_OS = C.NR_OS AND R.IDtRMR = 3) AS RETORNOS, "
        "(SELECT COUNT(*) FROM derec_rmx_reldados X JOIN fiscal_arqlf_arqsaida A ON A.RMX = X.RMX "
        " JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = A.NR_FISCAL AND N.SIT_REG = 'E' "
        " WHERE X.NR_OS = C.NR_OS) AS NOTAS, "
        "(SELECT MAX(I.RMX) FROM derec_rmx_reldados I JOIN derec_rmx X ON X.RMX = I.RMX AND X.SIT_REG = 'E' "
        " AND X.IDtRMX = 3 WHERE I.OS_ADECLI = C.NR_OS AND I.SIT_REG = 'E') AS REMETIDA "
        "FROM os_ctrlepf C LEFT JOIN os_arquivo_posicao B ON B.NR_OS = C.NR_OS AND B.SIT_REG = 'E' "
        "WHERE C.NR_OS = ? AND C.SIT_REG = 'E'",
        {os});
    if (c.eof()) return f;
    const long long sps = c["SPS"].inteiro();
    const auto em = [sps](std::initializer_list<long long> l) { return std::find(l.begin(), l.end(), sps) != l.end(); };
    if (!c["POSICAO"].ehNulo() && c["POSICAO"].inteiro() != sps)
        f << QStringLiteral("the unit at %1 and its record at %2").arg(c["POSICAO"].texto()).arg(sps);
    if (c["RETORNOS"].inteiro() > 0 && em({380, 381, 382, 383, 384, 385, 770}))
        f << QStringLiteral("back from the supplier on a live receipt protocol, its record waiting at %1").arg(sps);
    if (!c["REMETIDA"].ehNulo() && em({380, 381, 382, 770}))
        f << QStringLiteral("on the live shipment protocol %1 of a remittance, its record waiting at %2")
                 .arg(c["REMETIDA"].texto())
                 .arg(sps);
    if (c["NOTAS"].inteiro() > 0 && em({380, 381, 382, 383, 770}))
        f << QStringLiteral("its remittance's invoice issued, its record waiting to leave at %1").arg(sps);
    const QString situacao = c["SIT_ORCA"].ehNulo() ? QString() : c["SIT_ORCA"].texto();
    if (!situacao.isEmpty() && situacao != QLatin1String("9") && em({380, 381, 382, 383, 384, 385, 770}))
        f << QStringLiteral("the customer's decision %1 kept, its record waiting at %2").arg(situacao).arg(sps);
    if (!c["sREP"].ehNulo() && em({380, 381, 382, 383, 770}))
        f << QStringLiteral("the supplier's position %1 kept, its record waiting to leave at %2")
                 .arg(c["sREP"].texto())
                 .arg(sps);
    if (!c["NR_ENVIO"].ehNulo() && c["ENVIOS"].inteiro() == 0)
        f << QStringLiteral("its record in dispatch %1, which is gone").arg(c["NR_ENVIO"].texto());
    const auto alguma = [](const char* sql) { return consultar(sql)["N"].inteiro() > 0; };
    if (alguma("SELECT COUNT(*) AS N FROM ctrlepf_envio_ocf L WHERE NOT EXISTS (SELECT 1 FROM os_ctrlepf_envio E "
               "WHERE E.NR_ENVIO = L.NR_ENVIO) OR NOT EXISTS (SELECT 1 FROM fin_ocf O WHERE O.NR_OCF = L.NR_OCF)"))
        f << QStringLiteral("a purchase-order link to a dispatch or an order that is gone");
    if (alguma("SELECT COUNT(*) AS N FROM fiscal_arqlf_nfe_proprio N WHERE N.SIT_REG = 'E' AND EXISTS (SELECT 1 "
               "FROM fiscal_arqlf L WHERE L.NR_FISCAL = N.NR_FISCAL AND L.SIT_REG <> 'E')"))
        f << QStringLiteral("a live invoice on a cancelled pre-note");
    return f;
}

// Whether a later step was walked after a step the reversal undoes: its refusal then has
// something to name (what acted and what to undo first, or where the unit goes on).
bool passoProprioSeguido(const QString& pse, const char* passos)
{
    QString proprios = QStringLiteral("bps");  // the supplier's positions (9658, 9659)
    if (pse == QLatin1String("9657") || pse == QLatin1String("M01")) proprios = QStringLiteral("do");
    else if (pse == QLatin1String("9665") || pse == QLatin1String("M02")) proprios = QStringLiteral("r");
    else if (pse == QLatin1String("9660")) proprios = QStringLiteral("ax");
    const QString caminho = QString::fromLatin1(passos);
    for (int i = 0; i + 1 < caminho.size(); ++i)
        if (proprios.contains(caminho[i])) return true;
    return false;
}

// What is wrong with a refusal over a later step: it names no way on (a menu path, the process
// that follows, the program of the family that acts next), or it sends the user to a process that
// takes the unit at none of the statuses the unit, its record and its receipt protocol stand at
// now (a step already done, or one still ahead).
QStringList refusalFaults(const QString& disse, long long os, bool deveNomear)
{
    QStringList f;
    if (deveNomear && !disse.contains(QStringLiteral(" › ")) && !disse.contains(QStringLiteral("SEGUE PELO PROCESSO >> ")) &&
        !disse.contains(QStringLiteral("O PROGRAMA DE ")))
        f << QStringLiteral("names no way on");
    // the statuses now, and the processes that follow them
    QList<long long> seguintes;
    const db::Recordset agora = consultar(
        "SELECT B.SPS AS POSICAO, C.SPS AS REGISTRO, R.SPS AS PROTOCOLO, "
        "(SELECT P.SPS FROM derec_rmr_posicao P WHERE P.RMR = C.RMR AND P.SIT_REG = 'E' ORDER BY P.nENVIO DESC "
        "LIMIT 1) AS ENVIO_RMR FROM os_arquivo_posicao B "
        "LEFT JOIN os_ctrlepf C ON C.NR_OS = B.NR_OS AND C.SIT_REG = 'E' "
        "LEFT JOIN derec_rmr R ON R.RMR = C.RMR AND R.SIT_REG = 'E' WHERE B.NR_OS = ? AND B.SIT_REG = 'E'",
        {os});
    QStringList estados;
    for (const char* c : {"POSICAO", "REGISTRO", "PROTOCOLO", "ENVIO_RMR"}) {
        if (agora.eof() || agora[c].ehNulo()) continue;
        estados << agora[c].texto();
        const db::Recordset z = consultar("SELECT OUT_PSE FROM ztr_status WHERE SPS = ?", {agora[c]});
        if (!z.eof() && !z["OUT_PSE"].ehNulo()) seguintes << z["OUT_PSE"].inteiro();
    }
    static const QRegularExpression passo(
        QStringLiteral("(?:RMR › |SEGUE PELO PROCESSO >> )(.+?)(?=\\)| - | / |$)"));
    for (auto m = passo.globalMatch(disse); m.hasNext();) {
        const QString legenda = m.next().captured(1).trimmed();
        db::Recordset p =
            consultar("SELECT PSE FROM meridano_doc_pse_processo WHERE SEL = ? AND SIT_REG = 'E'", {legenda});
        bool toma = false;
        for (; !p.eof(); p.moveNext()) toma = toma || seguintes.contains(p["PSE"].inteiro());
        if (!toma)
            f << QStringLiteral("sends the user to %1, which takes the unit at none of its statuses now (%2)")
                     .arg(legenda, estados.join(QStringLiteral(", ")));
    }
    return f;
}

class VarreduraEstornoCtrlepfPosteriores : public estradas::Estrada, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
        G_DATA_HOJE = QStringLiteral("17/12/2026");
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-17");
        executar("UPDATE confmrd_derec SET DIAS_RMR = '90000'");
        impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    }

    // What each step walked wrote on the unit's record and position: the cells it changed, with the
    // values it left.
    struct Escrito {
        char passo;
        std::map<QString, QString> celulas;
    };
    std::vector<Escrito> escritos_;

    // The steps of the state, each as its screen or its program does it.
    void andar(const Estado& e)
    {
        const QString ctrli = e.os == OS_ORCA ? CTRLI_ORCA : CTRLI_CONTRATO;
        for (const char* p = e.passos; *p; ++p) {
            SCOPED_TRACE(std::string("step ") + *p);
            const std::map<QString, QString> antes = celulas(e.os);
            switch (*p) {
                case 'd': despachar(e.os, {}, {}, {OS_AO_LADO}); break;
                case 'o': {
                    executar("UPDATE confmrd_financeiro SET CTRLEPF_OCF = 'S' WHERE cRSS = 1");
                    const long long ordem =
                        consultar("SELECT COALESCE(MAX(NR_OCF), 0) + 1 AS N FROM fin_ocf")["N"].inteiro();
                    despachar(e.os, {},
                              QStringLiteral("770-ENVIADO COM ORDEM DE COMPRA - ORDEM DE COMPRA >> D261217%1")
                                  .arg(ordem, 6, 10, QLatin1Char('0')),
                              {OS_AO_LADO});
                    break;
                }
                case 'r': remeter(e.os); break;
                case 'n': emitirNotaDeRemessa(e.os); break;
                case 'c': passoFamilia(QStringLiteral("remeter_ordem_compra"), {{"ENVIO", Valor(lerViagem(e.os).envio)}}); break;
                case 'p': posicaoDoFornecedor(ctrli, QStringLiteral("SEM CONSERTO"), 387); break;
                case 'v': retornoDoFornecedor(e.os + 1, e.os, e.os == OS_ORCA ? 88970 : 88980); break;
                case 'b': orcamentoDoFornecedor(ctrli); break;
                case 'a': decisaoDoCliente(ctrli, true); break;
                case 'x': decisaoDoCliente(ctrli, false); break;
                case 's': posicaoDoFornecedor(ctrli, QStringLiteral("RETORNO SEM CONSERTO"), 387); break;
                case 'l': enviarAoLaboratorio(e.os + 1); break;
            }
            ASSERT_FALSE(HasFailure());
            ASSERT_TRUE(mensagens.consumido());
            Escrito w{*p, {}};
            for (const auto& [coluna, valor] : celulas(e.os))
                if (antes.count(coluna) == 0 || antes.at(coluna) != valor) w.celulas[coluna] = valor;
            escritos_.push_back(std::move(w));
        }
    }

    // The search of the reversal on a screen that reaches it: whether the screen admits it (its
    // check said nothing against it), with what it said.
    struct Busca {
        QString tela;
        bool admitido = false;
        QString disse;
    };
    Busca buscar(const char* onde, const QString& pse, const Estado& e, const Viagem& v)
    {
        using namespace external_repair;
        CaixasGravadas caixas;
        ui::definirProvedorMensagens(&caixas);
        G_VER.clear();
        G_CONTEXTO.clear();  // each search starts from the main window
        const QString os = QString::number(e.os);
        const QString ctrli = e.os == OS_ORCA ? CTRLI_ORCA : CTRLI_CONTRATO;
        const QString tipo = QString::fromLatin1(onde);
        if (tipo == QLatin1String("manutencao")) {
            auto& t = menu<CTRLEPROD_FRMCTRLEPF_CMER>("MNU_CTRLEPF_ESTORNO", "CTRLEPROD_FRMCTRLEPF_CMER");
            escolherTexto(t, QStringLiteral("CMBSEL"), legendaDe(t, pse));
            escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("ORDEM DE SERVIÇO"));
            digitar(t, QStringLiteral("TXTNUMERO"), os);
            teclar(t, QStringLiteral("TXTNUMERO"), 13);
            t.Unload();
        } else if (tipo == QLatin1String("fluxo")) {
            auto& t = controleExterno();
            menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
            clicarFundo(t, 2);
            escolherTexto(t, QStringLiteral("CMBSEL"), legendaDe(t, pse));
            digitar(t, QStringLiteral("TXTNUMERO"), ctrli.mid(1));
            teclar(t, QStringLiteral("TXTNUMERO"), 13);
            t.Unload();
        } else if (tipo == QLatin1String("envio")) {
            clicar(controleExterno(), QStringLiteral("BTENVIO"));
            auto& t = ui::tela<CTRLEPROD_FRMCTRLEPF_ENVIO>();
            menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
            clicarFundo(t, 2);
            escolherTexto(t, QStringLiteral("CMBSEL"), legendaDe(t, pse));
            digitar(t, QStringLiteral("TXTNUMERO"), os);
            teclar(t, QStringLiteral("TXTNUMERO"), 13);
            t.Unload();
        } else {
            clicar(controleExterno(), QStringLiteral("BTREMESSA"));
            auto& t = ui::tela<CTRLEPROD_FRMCTRLEPF_REMESSA>();
            menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_ESTORNAR"));
            clicarFundo(t, 2);
            escolherTexto(t, QStringLiteral("CMBSEL"), legendaDe(t, pse));
            digitar(t, QStringLiteral("TXTNUMERO"), QString::number(v.rmx));
            teclar(t, QStringLiteral("TXTNUMERO"), 13);
            t.Unload();
        }
        ui::definirProvedorMensagens(&mensagens);
        Busca b{tipo, G_VER != QLatin1String("VER"), {}};
        for (const ui::CaixaMensagem& c : caixas.vistas) b.disse += c.texto + " / ";
        G_VER.clear();
        return b;
    }

    // A maintenance alteration (M01, M02) as the user works it: the order searched, "Alterar", the
    // unit's record chosen in the dispatch's grid and "Excluir Item", which checks and writes in
    // one go. Answers whether it was written (the screen said so), with what the screen said.
    bool excluirItem(const QString& pse, const Estado& e, const Viagem& v, QString& disse)
    {
        using external_repair::CTRLEPROD_FRMCTRLEPF_CMER;
        CaixasGravadas caixas;
        ui::definirProvedorMensagens(&caixas);
        G_VER.clear();
        G_CONTEXTO.clear();
        auto& t = menu<CTRLEPROD_FRMCTRLEPF_CMER>("MNU_CTRLEPF_MANUTENCAO", "CTRLEPROD_FRMCTRLEPF_CMER");
        const QString modo = pse == QLatin1String("M01") ? QStringLiteral("M01-ALTERAR ENVIO")
                                                         : QStringLiteral("M02-ALTERAR REMESSA");
        escolherTexto(t, QStringLiteral("CMBSEL"), modo);
        escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("ORDEM DE SERVIÇO"));
        digitar(t, QStringLiteral("TXTNUMERO"), QString::number(e.os));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        if (t.BtAlterar->isVisibleTo(&t)) {
            clicar(t, QStringLiteral("BtAlterar"));
            t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ENVIO);
            const int linha = linhaCom(*t.GRIDRELENVIO, QString::number(v.registro), 2);
            if (linha > 0) clicarGrade(t, QStringLiteral("GRIDRELENVIO"), linha, 2);
            else disse += QStringLiteral("(the dispatch's grid does not list the record) / ");
            if (t.BTEXLUIRITEM->isVisibleTo(&t)) clicar(t, QStringLiteral("BTEXLUIRITEM"));
        } else {
            disse += QStringLiteral("(no Alterar after the search) / ");
        }
        t.Unload();
        ui::definirProvedorMensagens(&mensagens);
        bool gravado = false;
        for (const ui::CaixaMensagem& c : caixas.vistas) {
            disse += c.texto + " / ";
            gravado = gravado || c.texto.startsWith(modo + QStringLiteral(" GRAVADO COM SUCESSO"));
        }
        G_VER.clear();
        return gravado;
    }

    // The save as the screens run it once their check passed: the loaded status required, the log,
    // the reversal's step, in one guarded unit of work. Answers whether it was written.
    bool salvar(const QString& pse, const Estado& e, const Viagem& v, QString& disse)
    {
        CaixasGravadas caixas;
        ui::definirProvedorMensagens(&caixas);
        bool gravado = false;
        if (pse == QLatin1String("9665")) {
            const external_repair::ProtocoloMantido p = external_repair::LER_PROTOCOLO_REMESSA(v.rmx);
            external_repair::EstornoRemessa r;
            r.PSE = pse;
            r.IDtRMX = p.IDtRMX;
            r.CES = QStringLiteral("17");
            r.JUSTIFICATIVA = QStringLiteral("VARREDURA");
            r.RMX = v.rmx;
            r.SPS = p.SPS;
            r.NR_FISCAL = p.NR_FISCAL.toLongLong();
            r.NR_RMT = p.NR_RMT.toLongLong();
            for (const external_repair::ItemProtocolo& i : external_repair::ITENS_PROTOCOLO(v.rmx))
                if (i.OS_ADECLI.toLongLong() != 0) r.ordens.push_back(i.OS_ADECLI.toLongLong());
            gravado = core::PASSO_GUARDADO([&] { external_repair::ESTORNAR_REMESSA(r); });
        } else {
            const external_repair::ProximoStatus volta = external_repair::STATUS_DO_ESTORNO(pse, v.sps, v.ctrlepf);
            if (!volta.recusado()) {
                const long long posicao = consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'",
                                                    {e.os})["SPS"]
                                              .inteiro();
                gravado = core::PASSO_GUARDADO([&] {
                    core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), e.os,
                                        QStringLiteral("SPS"), posicao);
                    external_repair::GRAVAR_REG_ESTORNO(
                        pse, external_repair::DOCUMENTO_DO_ESTORNO(pse, QString::number(v.envio),
                                                                   QString::number(v.registro)),
                        QStringLiteral("17"), QStringLiteral("VARREDURA"), e.os, v.envio,
                        {"Y-0304-00014", "Y-0304-00015"});
                    external_repair::ESTORNAR_CTRLEPF(pse, e.os, v.envio, volta.SPS);
                });
            }
        }
        ui::definirProvedorMensagens(&mensagens);
        for (const ui::CaixaMensagem& c : caixas.vistas) disse += c.texto + " / ";
        return gravado;
    }
};

TEST_P(VarreduraEstornoCtrlepfPosteriores, TheReversalIsRefusedWritingNothingOrUndoesItsStepAloneLeavingTheUnitInOnePlace)
{
    const Estado& e = ESTADOS[GetParam().estado];
    const QString pse = QString::fromLatin1(GetParam().pse);
    andar(e);
    if (HasFatalFailure() || IsSkipped()) return;
    const Viagem v = lerViagem(e.os);
    ASSERT_NE(v.registro, 0) << "the walk left the unit without a live record";
    if (pse == QLatin1String("9665") && v.rmx == 0) GTEST_SKIP() << "no remittance to reverse";
    const QString antes = tudo(e.os, v);
    const std::vector<QString> passosAntes = linhasDosPassos(v);
    const QStringList orfaosAntes = estradas::posteriores::orfaos();

    if (alteracao(pse)) {
        // the alteration's one button checks and writes: refused with nothing written, or written
        QString disse;
        const bool gravado = excluirItem(pse, e, v, disse);
        RecordProperty("desfecho", gravado ? "admitted" : disse.toStdString());
        if (!gravado) {
            EXPECT_FALSE(disse.isEmpty()) << "neither written nor refused";
            EXPECT_EQ(tudo(e.os, v), antes) << "refused (" << disse.toStdString() << "), and wrote all the same";
            const QStringList faltas = refusalFaults(disse, e.os, passoProprioSeguido(pse, e.passos));
            EXPECT_TRUE(faltas.isEmpty()) << "the refusal \"" << disse.toStdString() << "\" "
                                          << faltas.join("; ").toStdString();
            return;
        }
    } else {
        // every screen that reaches the reversal searches the unit: one answer
        std::vector<const char*> telas;
        if (pse == QLatin1String("9657")) telas = {"manutencao", "envio"};
        else if (pse == QLatin1String("9665")) telas = {"remessa"};
        else telas = {"manutencao", "fluxo"};
        std::vector<Busca> buscas;
        for (const char* t : telas) buscas.push_back(buscar(t, pse, e, v));
        for (const Busca& b : buscas) {
            EXPECT_EQ(b.admitido, buscas.front().admitido)
                << "the " << buscas.front().tela.toStdString() << " screen "
                << (buscas.front().admitido ? "admits" : "refuses") << " it and the " << b.tela.toStdString()
                << " screen does not: " << b.disse.toStdString();
        }
        EXPECT_EQ(tudo(e.os, v), antes) << "the search wrote";

        RecordProperty("desfecho", buscas.front().admitido ? "admitted" : buscas.front().disse.toStdString());
        if (!buscas.front().admitido) {
            // a refusal of the order's own gate is the gate's word on the status; any other, over a
            // later step, names what to undo first or where the unit goes on
            bool porPortao = false;
            if (pse != QLatin1String("9665")) {
                CaixasGravadas caixas;
                ui::definirProvedorMensagens(&caixas);
                QString numero = QString::number(e.os);
                porPortao = services::VALIDAR_OS_PROCESSO(pse.toLongLong(), QStringLiteral("ORDEM DE SERVIÇO"), numero) !=
                            e.os;
                ui::definirProvedorMensagens(&mensagens);
                G_VER.clear();
            }
            for (const Busca& b : buscas) {
                const QStringList faltas =
                    refusalFaults(b.disse, e.os, !porPortao && passoProprioSeguido(pse, e.passos));
                EXPECT_TRUE(faltas.isEmpty()) << "the " << b.tela.toStdString() << " screen's refusal \""
                                              << b.disse.toStdString() << "\" " << faltas.join("; ").toStdString();
            }
            return;
        }

        // saved as the screens save it once their search admitted it
        QString disse;
        if (!salvar(pse, e, v, disse)) {
            EXPECT_EQ(tudo(e.os, v), antes) << "refused (" << disse.toStdString() << "), and wrote all the same";
            const QStringList faltas = refusalFaults(disse, e.os, passoProprioSeguido(pse, e.passos));
            EXPECT_TRUE(faltas.isEmpty()) << "the refusal \"" << disse.toStdString() << "\" "
                                          << faltas.join("; ").toStdString();
            return;
        }
    }
    const std::vector<QString> passosDepois = linhasDosPassos(v);
    for (int p = passoDe(pse) + 1; p < static_cast<int>(passosAntes.size()); ++p)
        EXPECT_EQ(passosDepois[p], passosAntes[p]) << "a later step's rows changed (step " << p << ")";
    // what the steps after the reversal's own wrote on the record stands as they left it
    const auto passoDoCaminho = [](char c) {
        switch (c) {
            case 'd': case 'o': return DESPACHO;
            case 'r': return REMESSA;
            case 'n': case 'c': return NOTA;
            case 'a': case 'x': return DECISAO;
            case 'v': return RETORNO;
            default: return POSICAO;
        }
    };
    size_t proprio = escritos_.size();
    for (size_t i = 0; i < escritos_.size(); ++i)
        if (passoDoCaminho(escritos_[i].passo) == passoDe(pse)) proprio = i;
    const std::map<QString, QString> agora = celulas(e.os);
    for (size_t i = 0; i < escritos_.size(); ++i) {
        const bool depois = proprio < escritos_.size() ? i > proprio
                                                        : passoDoCaminho(escritos_[i].passo) > passoDe(pse);
        if (!depois) continue;
        for (const auto& [coluna, valor] : escritos_[i].celulas)
            if (agora.count(coluna) && agora.at(coluna) != valor && !coluna.endsWith(QLatin1String(".NR_REGEST")))
                ADD_FAILURE() << "the later step " << escritos_[i].passo << " wrote " << coluna.toStdString() << " = "
                              << valor.toStdString() << ", the reversal left " << agora.at(coluna).toStdString();
    }
    QStringList lugares = emDoisLugares(e.os);
    // and the later steps' records every reversal is held to (a shipment protocol's position row
    // or pre-note link outliving the protocol among them), beyond those the demo holds
    for (const QString& o : estradas::posteriores::orfaos())
        if (!orfaosAntes.contains(o)) lugares << o;
    // the dispatch the unit was in, still waiting for its remittance, is one the remittance takes:
    // its volumes fit the units left in it
    if (v.envio != 0) {
        const db::Recordset envio = consultar(
            "SELECT E.IDtEMB, E.QTD_VOL, (SELECT COUNT(*) FROM os_ctrlepf C WHERE C.NR_ENVIO = E.NR_ENVIO AND "
            "C.SIT_REG = 'E') AS UNIDADES FROM os_ctrlepf_envio E WHERE E.NR_ENVIO = ? AND E.SIT_REG = 'E' AND "
            "E.SPS = 382",
            {v.envio});
        if (!envio.eof() && envio["UNIDADES"].inteiro() > 0)
            if (const QString recusa = external_repair::CONFERIR_VOLUMES(
                    envio["IDtEMB"].texto(), envio["QTD_VOL"].ehNulo() ? QString() : QString::number(envio["QTD_VOL"].inteiro()),
                    envio["UNIDADES"].texto());
                !recusa.isEmpty())
                lugares << QStringLiteral("dispatch %1, left with %2 unit(s), is one the remittance refuses: %3")
                               .arg(QString::number(v.envio), envio["UNIDADES"].texto(), recusa);
    }
    EXPECT_TRUE(lugares.isEmpty()) << "saved, and then: " << lugares.join("; ").toStdString();
    estradas::listagens::Listagens listas(mensagens);
    const db::Recordset depois = consultar("SELECT SPS FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {e.os});
    EXPECT_TRUE(!listas.quemToma(e.os).isEmpty() ||
                (!depois.eof() && listas.familiaOuFim(QStringLiteral("external repair"), depois["SPS"].inteiro())))
        << "saved, and no list of a step takes the unit at " << (depois.eof() ? "-" : depois["SPS"].texto().toStdString());
}

// The sweep over the later steps runs each reversal the catalogue gives the workflow, dispatch,
// maintenance and remittance screens (by its kind, whatever its caption): a process of the kind the sweep does
// not run fails here, named.
class ReversoesDoCatalogoCtrlepf : public estradas::varredura::SobreODemo {};

TEST_F(ReversoesDoCatalogoCtrlepf, TheLaterStepsSweepRunsEveryReversalOfTheScreensLists)
{
    QStringList varridos;
    for (const char* pse : REVERSOES)
        if (!alteracao(QString::fromLatin1(pse))) varridos << QString::fromLatin1(pse);
    varridos.sort();
    // the reversals of the workflow (89), dispatch (301), maintenance (304) and remittance (85) screens
    QStringList doCatalogo = valores(QStringLiteral(
        "SELECT DISTINCT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS IN (85, 89, 301, 304) AND P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' ORDER BY P.PSE"));
    doCatalogo.sort();
    EXPECT_EQ(doCatalogo, varridos);
}

INSTANTIATE_TEST_SUITE_P(LaterSteps, VarreduraEstornoCtrlepfPosteriores, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return std::string(ESTADOS[i.param.estado].nome) + "_" + i.param.pse;
                         });

}  // namespace
