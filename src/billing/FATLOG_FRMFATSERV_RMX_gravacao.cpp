// The shipment billing screen's record writers: each the thin step of its name over the writers of
// src/billing, run by the conclusion and by the decision on a refused protocol inside one guarded
// step, with the keys they create handed on in the screen's labels.

#include "FATLOG_FRMFATSERV_RMX.h"

#include "industrializacao_rmx.h"
#include "lancamentos_rmx.h"
#include "prenota_envio_rmx.h"
#include "registros_rmx.h"

#include "core/sessao.h"
#include "fiscal/totais_prenota.h"
#include "services/grades_itens.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

// Takes a fresh picture of the screen on each call, from widgets, legenda() texts, V and the kept
// unit rows. The writers below call it inside their own step instead of sharing one copy, which is
// how a key that one writer puts in a label reaches the next. Caching the result across writers
// would hand later ones the old or empty keys.
EnvioRmx FATLOG_FRMFATSERV_RMX::envio() const
{
    EnvioRmx e;
    e.PSE = LBLPSE->text();
    e.SPS_NEW = legenda(QStringLiteral("LBLSPS_NEW"));
    e.RECUSA = CMBRECUSA->text();
    e.CUS = core::SESSAO().cus();
    // A zero form code falls back to 243, so 0 gives 243 while 310 would stay 310.
    e.CFS = V.CODIGO_FORMULARIO ? V.CODIGO_FORMULARIO : 243;
    // Holds a new protocol's number only after GRAVAR_DEREC_RMX has put it in the label; before
    // that it is whatever the label showed.
    e.RMX = LBLRMX->text();
    e.IDtRMX = LBLIDtRMX->text();
    e.IDtPSS = legenda(QStringLiteral("LBLIDtPSS"));
    e.ITEMS = LBLITEMS->text();
    e.QTD_IPRNF = LBLQTD_IPRNF->text();
    e.OBS_EM = TXTOBS_EM->text();
    e.OBS_RECUSA = TXTOBS_RECUSA->text();
    e.IDRMX = legenda(QStringLiteral("LBLIDRMX"));
    e.NR_NFE_DIGITADO = TXTNR_NFE->text();
    e.DT_NFE_DIGITADA = MSKDT_NFE->text();
    e.NR_OCC = LBLNR_OCC->text();
    e.LSTR = LBLLSTR->text();
    e.TENF = V.TENF_CLIENTE;
    e.StDev = LBLStDev->text();
    e.SIT_ITEM = CMBSITITEM->text();
    e.urgente = OPTURGENTE->isChecked();
    // Zero means no delivery type was chosen and becomes 1; a nonzero code passes unchanged.
    e.IDtENTREGA = V.CODIGO_TIPO_ENTREGA ? V.CODIGO_TIPO_ENTREGA : 1;
    // The units come from the rows the screen keeps in unidades_, not from the grid widget, so an
    // edit made only in the grid would not reach the writers.
    e.unidades = UNIDADES_DO_ENVIO(unidades_, false);
    e.NR_FISCAL = LBLNR_FISCAL->text();
    e.PRNF = LBLPRNF->text();
    e.OFE = LBLOFE->text();
    e.IDtRS = LBLIDtRS->text();
    e.CRS = LBLCRS->text();
    e.CMZ = LBLCMZ->text();
    e.CNOPS = legenda(QStringLiteral("LBLCNOPS"));
    e.CFOPS = LBLCFOPS->text();
    e.infAdFisco = legenda(QStringLiteral("LBLinfAdFisco"));
    e.infAdCpl = legenda(QStringLiteral("LBLinfAdCpl"));
    e.TIPO_OPFI = legenda(QStringLiteral("LBLTIPO_OPFI"));
    e.UF_Orig = legenda(QStringLiteral("LBLUF_Orig"));
    e.UF_Dest = legenda(QStringLiteral("LBLUF_Dest"));
    e.cMunFG = legenda(QStringLiteral("LBLcMunFG"));
    e.cRT = legenda(QStringLiteral("LBLcRT_Emit"));
    e.SERIE = V.SERIE_NFE;
    e.VERPROC = V.VERPROC_NFE;
    e.cPART = V.CODIGO_PARTICIPANTE;
    e.IDcRS = V.IDcRS_RAZAO;
    e.cUF = V.CUF_EMITENTE;
    // Each total is filed under its own label name, taken from the shared list, so a field added
    // to that list is carried here without a change. Readers of the map must look totals up by the
    // same label name.
    for (const fiscal::CampoTotal& c : fiscal::CAMPOS_TOTAIS_PRENOTA())
        e.totais[QString::fromLatin1(c.rotulo)] = legenda(QString::fromLatin1(c.rotulo));
    // These four are added by name beside the shared list. Should one also be in that list, the
    // second assignment just stores the same text again.
    for (const char* r : {"LBLvTotServ", "LBLvTotVda", "LBLvTotFat", "LBLvRECEITA"})
        e.totais[QString::fromLatin1(r)] = legenda(QString::fromLatin1(r));
    e.ORDEMCOMPRA = LBLORDEMCOMPRA->text();
    e.ITEM_OCC = legenda(QStringLiteral("LBLITEM_OCC"));
    e.PN_CLIENTE = TXTPN_CLIENTE->text();
    e.CNPJCPF_Dest = legenda(QStringLiteral("LBLCNPJCPF_Dest"));
    e.IERG_Dest = legenda(QStringLiteral("LBLIERG_Dest"));
    e.NR_FISCAL_ENTRADA = V.NR_FISCAL_ENTRADA;
    e.MODFRETE = LBLMODFRETE->text();
    e.cTP = LBLcTP->text();
    e.cFRETE = LBLcFRETE->text();
    e.IDtCTRLS = LBLIDtCTRLS->text();
    e.TTCM = LBLTTCM->text();
    e.IDtEMB = LBLIDtEMB->text();
    e.QTD_VOL = TXTQTD_VOL->text();
    // The carrier and volume keys come from GRAVAR_FISCAL_ARQLF_TRANSP and
    // GRAVAR_FISCAL_ARQLF_TRANSP_VOL, which leave them in these labels.
    e.IDtransp = LBLIDtransp->text();
    e.IDVolume = LBLIDVolume->text();
    e.NR_NFE = LBLNR_NFE->text();
    e.DT_NFE = LBLDT_NFE->text();
    e.CCSP = LBLCCSP->text();
    e.NR_FAT = LBLNR_FAT->text();
    e.NR_OP = V.NR_OP_REPARO;
    e.NR_INS = LBLNR_INS->text();
    // GRAVAR_IND_INSUMOS may replace this label, so a snapshot taken after it can carry a
    // different rate from one taken before.
    e.pIcms = legenda(QStringLiteral("LBLpIcms"));
    e.cMO = legenda(QStringLiteral("LBLcMO"));
    e.CFMO = legenda(QStringLiteral("LBLCFMO"));
    e.pPIS = V.ALIQUOTA_PIS;
    e.pCOFINS = V.ALIQUOTA_COFINS;
    // CARREGAR_GRIDPEDIDO_IND sets these three labour amounts in V. A snapshot taken before that
    // load carries the values V held earlier.
    e.vTotMaoObra = V.VALOR_MAODEOBRA;
    e.vUnMaoObra = V.VALOR_UNITARIO_MAODEOBRA;
    e.vTotDescMaoObra = V.VALOR_DESCONTO_MAODEOBRA;
    // The code is the one CMBJUSTIFICATIVA_Click looked up for the picked reason. It travels with
    // the typed justification to GRAVAR_REG_ESTORNO.
    e.CES = V.CODIGO_ESTORNO;
    e.JUSTIFICATIVA = TXTJUSTIFICATIVA->text();
    return e;
}

// ---------------------------------------------------------------------------------------------
// The protocol

void FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX()
{
    trap("L-0243-00424", "GRAVAR_DEREC_RMX", [this] {
        // A zero result leaves the label alone, so a number already shown stays. A nonzero one is
        // shown at once, because the later writers learn the protocol only through envio().
        if (const long long rmx = billing::GRAVAR_DEREC_RMX(envio())) LBLRMX->setText(QString::number(rmx));
    });
}

// Runs after GRAVAR_DEREC_RMX for a new protocol: its snapshot reads the number from LBLRMX, and
// the same holds for the service and position writers that follow.
void FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX_RELDADOS()
{
    trap("L-0243-00427", "GRAVAR_DEREC_RMX_RELDADOS", [this] { billing::GRAVAR_DEREC_RMX_RELDADOS(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX_SERV()
{
    trap("L-0243-00428", "GRAVAR_DEREC_RMX_SERV", [this] { billing::GRAVAR_DEREC_RMX_SERV(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX_POSICAO()
{
    trap("L-0243-00426", "GRAVAR_DEREC_RMX_POSICAO", [this] { billing::GRAVAR_DEREC_RMX_POSICAO(envio()); });
}

// ---------------------------------------------------------------------------------------------
// The pre-invoice

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF()
{
    trap("L-0243-00400", "GRAVAR_FISCAL_ARQLF", [this] {
        // The header is written first because its number is needed by everything after it: the
        // label, the additional data and the later pre-invoice writers.
        const long long nr = billing::GRAVAR_FISCAL_ARQLF(envio());
        // With no number returned, the label keeps its text and the additional data are neither
        // rebuilt nor written.
        if (!nr) return;
        LBLNR_FISCAL->setText(QString::number(nr));
        // the additional data name the pre-note by its number, known from here on
        gerarDadosAdicionais(false);
        // A second snapshot is needed here: the first was taken before the number was in the label
        // and before the additional data were rebuilt.
        billing::GRAVAR_FISCAL_ARQLF_DADOSAD(envio(), nr);
    });
}

// Needs LBLNR_FISCAL already filled by GRAVAR_FISCAL_ARQLF when the pre-invoice is new, since the
// number reaches it only through the snapshot.
void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_RELNOTA()
{
    trap("L-0243-00403", "GRAVAR_FISCAL_ARQLF_RELNOTA", [this] { billing::GRAVAR_FISCAL_ARQLF_RELNOTA(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_ARQSAIDA()
{
    trap("L-0243-00402", "GRAVAR_FISCAL_ARQLF_ARQSAIDA", [this] { billing::GRAVAR_FISCAL_ARQLF_ARQSAIDA(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_RFE_PRNF()
{
    trap("L-0243-00408", "GRAVAR_FISCAL_ARQLF_RFE_PRNF ", [this] { billing::GRAVAR_FISCAL_ARQLF_RFE_PRNF(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_REFERENCIA()
{
    trap("L-0243-00404", "GRAVAR_FISCAL_ARQLF_REFERENCIA",
         [this] { billing::GRAVAR_FISCAL_ARQLF_REFERENCIA(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP()
{
    // The returned key goes into the label without a zero test, unlike the protocol and volume
    // keys, so a 0 would be shown as "0" and replace the earlier text.
    trap("L-0243-00409", "GRAVAR_FISCAL_ARQLF_TRANSP",
         [this] { LBLIDtransp->setText(QString::number(billing::GRAVAR_FISCAL_ARQLF_TRANSP(envio()))); });
}

// Belongs after GRAVAR_FISCAL_ARQLF_TRANSP, whose key it receives as IDtransp; the PORTADOR writer
// has the same dependency.
void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS()
{
    trap("L-0243-00411", "GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS",
         [this] { billing::GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR()
{
    trap("L-0243-00412", "GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR",
         [this] { billing::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_VOL()
{
    trap("L-0243-00413", "GRAVAR_FISCAL_ARQLF_TRANSP_VOL", [this] {
        // Zero leaves LBLIDVolume unchanged; a nonzero key is shown so that the seals writer's
        // snapshot carries it.
        if (const long long volume = billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL(envio(), avisosPendentes))
            LBLIDVolume->setText(QString::number(volume));
    });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES()
{
    // The snapshot is taken anew here, so IDVolume is the key the volume writer just stored,
    // provided that writer ran first.
    trap("L-0243-00414", "GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES",
         [this] { billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES(envio(), avisosPendentes); });
}

// ---------------------------------------------------------------------------------------------
// The billing and the ledgers

void FATLOG_FRMFATSERV_RMX::GRAVAR_FATLOG_FATFISCAL()
{
    // Storing the billing number in LBLNR_FAT matters beyond this step:
    // GRAVAR_FATLOG_FATFISCAL_RELFAT gets it through the snapshot, and the reversal undoes the
    // billing only when this label is not empty.
    trap("L-0243-00429", "GRAVAR_FATLOG_FATFISCAL",
         [this] { LBLNR_FAT->setText(QString::number(billing::GRAVAR_FATLOG_FATFISCAL(envio()))); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FATLOG_FATFISCAL_RELFAT()
{
    trap("L-0243-00430", "GRAVAR_FATLOG_FATFISCAL_RELFAT",
         [this] { billing::GRAVAR_FATLOG_FATFISCAL_RELFAT(envio()); });
}

void FATLOG_FRMFATSERV_RMX::CANCELAR_FATLOG_FATFISCAL()
{
    // The billing to cancel is known only by the number in LBLNR_FAT, so the label must not be
    // cleared before this runs.
    trap("L-0243-00611", "CANCELAR_FATLOG_FATFISCAL", [this] { billing::CANCELAR_FATLOG_FATFISCAL(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_LFRELRETORNO()
{
    trap("L-0243-00435", "GRAVAR_FISCAL_LFRELRETORNO", [this] { billing::GRAVAR_FISCAL_LFRELRETORNO(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE()
{
    trap("L-0243-00434", "GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE",
         [this] { billing::GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE(envio()); });
}

// ---------------------------------------------------------------------------------------------
// The units and the workflow

void FATLOG_FRMFATSERV_RMX::GRAVAR_OS_ARQUIVO_POSICAO()
{
    // The reversal's counterpart, ESTORNAR_OS_ARQUIVO_POSICAO, collects its service orders from
    // the screen's unit rows too, leaving out rows without one.
    trap("L-0243-00447", "GRAVAR_OS_ARQUIVO_POSICAO", [this] { billing::GRAVAR_OS_ARQUIVO_POSICAO(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_OS_DISPONIVEL()
{
    trap("L-0243-00448", "GRAVAR_OS_DISPONIVEL", [this] { billing::GRAVAR_OS_DISPONIVEL(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FLUXO_TRABALHO()
{
    // The row written here is closed on reversal by ENCERRAR_FLUXO_TRABALHO_RMX, which receives
    // the protocol and process numbers.
    trap("L-0243-00443", "GRAVAR_FLUXO_TRABALHO", [this] { billing::GRAVAR_FLUXO_TRABALHO(envio()); });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_REG_ESTORNO()
{
    // In the reversal this is the first write after the status and gate checks, so the snapshot is
    // taken before any undo step runs. The log's number is kept in V and does not go into a label.
    trap("Y-0454-00042", "GRAVAR_REG_ESTORNO",
         [this] { V.NR_REGISTRO_ESTORNO = billing::GRAVAR_REG_ESTORNO(envio()); });
}

// ---------------------------------------------------------------------------------------------
// The industrialisation

void FATLOG_FRMFATSERV_RMX::GRAVAR_IND_INSUMOS()
{
    trap("L-0243-00444", "GRAVAR_IND_INSUMOS", [this] {
        const InsumosGravados g = billing::GRAVAR_IND_INSUMOS(envio(), avisosPendentes);
        // CARREGAR_GRIDPEDIDO_IND later reads this label as its key, so the supplies have to be
        // written before that grid can show them.
        LBLNR_INS->setText(QString::number(g.NR_INS));
        // The rate is optional: without one the label keeps its present value instead of being
        // blanked.
        if (g.pIcms) definirLegenda(QStringLiteral("LBLpIcms"), *g.pIcms);
    });
}

void FATLOG_FRMFATSERV_RMX::AJUSTAR_GRIDINSUMO()
{
    trap("L-0243-00064", "AJUSTAR_GRIDINSUMO", [this] {
        // The counter restarts with the layout, so a load that finds no lines leaves it at 0 and
        // not at the previous count.
        V.CONTADOR_ITENS = 0;
        constexpr int E = 1, C = 4;
        // Columns go by position, not caption: "ICMS" heads both the 24th and the 26th of the 43.
        // Inserting or moving one shifts every column after it, and the cells filled in by
        // CARREGAR_GRIDPEDIDO_IND have to follow the same order.
        ajustarColunas(*GRIDINSUMO, {{"ITEM", 900, C},
                                     {"CODIGO", 900, E},
                                     {"NOME DO PRODUTO", 3500, E},
                                     {"PN CLIENTE", 1400, E},
                                     {"QTDE", 900, C},
                                     {"uCOM", 900, C},
                                     {"QTDE_TRIB", 1400, C},
                                     {"uTRIB", 900, C},
                                     {"NCM", 1800, C},
                                     {"VL.UNITARIO", 1800, C},
                                     {"VL.UNITRIB", 1800, C},
                                     {"VL.TOTAL", 1800, C},
                                     {"INFO ADICIONAL", 6000, C},
                                     {"CODPROD", 1000, C},
                                     {"VL.FRETE", 1800, C},
                                     {"VL.SEGURO", 1800, C},
                                     {"VL.DESC", 1800, C},
                                     {"VL.OUTROS", 1800, C},
                                     {"EXTIPI", 800, C},
                                     {"CEST", 1000, C},
                                     {"GENERO", 1000, C},
                                     {"Titem", 700, C},
                                     {"Origem", 700, C},
                                     {"ICMS", 800, C},
                                     {"BC.ICMS", 1800, C},
                                     {"ICMS", 1800, C},
                                     {"BC.ICMS ST", 1800, C},
                                     {"ICMS ST", 1800, C},
                                     {"ICMS DESON", 1800, C},
                                     {"BC PIS", 1800, C},
                                     {"PIS", 1800, C},
                                     {"PIS ST", 1800, C},
                                     {"BC COFINS", 1800, C},
                                     {"COFINS", 1800, C},
                                     {"COFINS ST", 1800, C},
                                     {"IPI", 1800, C},
                                     {"CFOPS", 800, C},
                                     {"pICMS", 800, C},
                                     {"pRedICMS", 1000, C},
                                     {"pIPI", 800, C},
                                     {"cEan", 1000, C},
                                     {"cEanTrib", 1000, C},
                                     {"VL.Tot NF", 1800, C}});
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDPEDIDO_IND()
{
    trap("L-0243-00365", "CARREGAR_GRIDPEDIDO ", [this] {
        // Has to come before the fill: it sets the columns and zeroes the item counter that
        // preencherLinhas is given.
        AJUSTAR_GRIDINSUMO();
        // An empty or non-numeric LBLNR_INS becomes key 0 here, so the load is still called.
        const InsumosCarregados c =
            billing::CARREGAR_GRIDPEDIDO_IND(regras::inteiro(LBLNR_INS->text()).value_or(0),
                                             legenda(QStringLiteral("LBLvRECEITA")), LBLQTD_IPRNF->text());
        // With no lines the fill is skipped, and the grid keeps only the layout just applied.
        if (!c.linhas.empty())
            preencherLinhas(*GRIDINSUMO, services::grade::celulasDasLinhas(c.linhas), V.CONTADOR_ITENS);
        // The amounts are replaced even when no line was loaded, so nothing from an earlier load
        // survives in V. The three labour ones go on to the writers through envio().
        V.VALOR_INSUMOS = c.insumos;
        V.VALOR_RECEITA = c.receita;
        V.VALOR_MAODEOBRA = c.maoDeObra;
        V.VALOR_DESCONTO_MAODEOBRA = c.desconto;
        V.VALOR_UNITARIO_MAODEOBRA = c.unitario;
    });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_IND_MAODEOBRA()
{
    // Best run after CARREGAR_GRIDPEDIDO_IND, since the labour amounts in its snapshot come from
    // V. The key it returns stays in V.NR_IMO, which envio() does not carry.
    trap("L-0243-00445", "GRAVAR_IND_MAODEOBRA", [this] { V.NR_IMO = billing::GRAVAR_IND_MAODEOBRA(envio()); });
}

}  // namespace billing
