// The shipment billing screen's invoice items: the step log and work id of the note being built,
// the staging of the units and its preview with the totals, the billing definition and the
// additional texts of the invoice.

#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "conferencia_rmx.h"
#include "dados_adicionais_rmx.h"
#include "faturamento_rmx.h"
#include "itens_rmx.h"

#include "core/sessao.h"
#include "fiscal/totais_prenota.h"
#include "services/grades_itens.h"
#include "services/protocolo_rmx.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

// mostrarServicosNaNota reads two of the labels written with this mask back into numbers, so a
// change of mask must stay readable to regras::numero.
QString moeda(const Decimal& d)
{
    return texto::formatar(d, QStringLiteral("###,###,##0.00"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The step log and the staging

void FATLOG_FRMFATSERV_RMX::GRAVAR_ZXTEMP_LOG_PSE_RMX()
{
    trap("L-0243-00424", "GRAVAR_DEREC_RMX", [this] {
        const core::Sessao& s = core::SESSAO();
        // The fields are filled by position and must follow the order in which PassoLogRmx
        // declares them.
        const PassoLogRmx p{LBLnLOG->text().toLongLong(),
                            V.NR_LOG_PROCESSO,
                            s.ccumrd(),
                            s.cus(),
                            LBLIDtRS->text(),
                            LBLCRS->text(),
                            TXTNR_NFE->text(),
                            MSKDT_NFE->text()};
        // The number returned is kept in LBLnLOGRMX, where the staging picks it up. The billing::
        // prefix calls the free function; the bare name would find this method again.
        definirLegenda(QStringLiteral("LBLnLOGRMX"), QString::number(billing::GRAVAR_ZXTEMP_LOG_PSE_RMX(p)));
    });
}

// Stages the units in three steps that build on each other: the log step leaves its number in a
// label, the work id is made from that number, and the items are written under the work id. The
// order can't be changed without passing on a number of an earlier run.
void FATLOG_FRMFATSERV_RMX::GRAVAR_ZXTEMP_RMX()
{
    trap("L-0243-00462", "GRAVAR_ZXTEMP_RMX", [this] {
        GRAVAR_ZXTEMP_LOG_PSE_RMX();
        const core::Sessao& s = core::SESSAO();
        // A label that holds no whole number goes in as 0 rather than stopping the run.
        const long long id = services::GRAVAR_ID_RMX_TEMP(
            LBLnLOG->text().toLongLong(), regras::inteiro(legenda(QStringLiteral("LBLnLOGRMX"))).value_or(0),
            s.ccumrd(), regras::inteiro(LBLIDtRS->text()).value_or(0), regras::inteiro(LBLCRS->text()).value_or(0),
            s.cus(), regras::inteiroOuZero(TXTNR_NFE->text()), MSKDT_NFE->text());
        // The preview reads the staged items back through this label, so it is set before any item
        // is written.
        definirLegenda(QStringLiteral("LBLIDRMX"), QString::number(id));
        // the rate of this run only: none of an earlier staging
        definirLegenda(QStringLiteral("LBLpIcms"), QString());
        ContextoItensRmx c;
        c.IDRMX = id;
        c.PSE = LBLPSE->text();
        c.PRNF = LBLPRNF->text();
        c.cRT = legenda(QStringLiteral("LBLcRT_Emit"));
        c.UF_Orig = legenda(QStringLiteral("LBLUF_Orig"));
        c.UF_Dest = legenda(QStringLiteral("LBLUF_Dest"));
        c.IBM = LBLIBM->text();
        c.SIT_ITEM = CMBSITITEM->text();
        c.StDev = LBLStDev->text();
        c.PARTCOD = V.PARTCOD_CLIENTE;
        c.SERIALPROD = V.SERIALPROD_CLIENTE;
        c.IDtSERIALPROD = V.IDtSERIALPROD_CLIENTE;
        c.CUS = QString::number(s.cus());
        c.MODFRETE = LBLMODFRETE->text();
        c.cFRETE = LBLcFRETE->text();
        // Kept in V beside the FATURAMENTO_NO_PREPARO set below, as the state the items were
        // prepared under.
        V.FRETE_NA_NOTA_NO_PREPARO = FRETE_NA_NOTA(c.MODFRETE, c.cFRETE);
        const std::vector<UnidadeEnvio> unidades = UNIDADES_DO_ENVIO(unidades_, false);
        const ResultadoItensRmx r = billing::GRAVAR_ZXTEMP_RMX(unidades, c);
        // The customer's product serial comes back from the staging and replaces the one passed
        // in, so the next run starts from this result.
        V.SERIALPROD_CLIENTE = r.SERIALPROD;
        // Without a rate in the result the label stays empty, as it was cleared above.
        if (r.pIcms) definirLegenda(QStringLiteral("LBLpIcms"), *r.pIcms);
        // The three billed values are replaced together or not at all: a result without them
        // leaves the labels as they were.
        if (r.faturado) {
            definirLegenda(QStringLiteral("LBLvFat"), r.faturado->vFat);
            definirLegenda(QStringLiteral("LBLvVda"), r.faturado->vVda);
            definirLegenda(QStringLiteral("LBLvSERV"), r.faturado->vServ);
        }
        // With several units the label ends with the id of the last one. The test for empty is
        // needed because back() on an empty vector is undefined.
        if (!unidades.empty()) LBLIDpRNF->setText(unidades.back().IDpRnf);
        // the values the items were priced from, as the conclusion compares them again
        V.FATURAMENTO_NO_PREPARO = r.faturamentos;
    });
}

void FATLOG_FRMFATSERV_RMX::OBTER_SERIAL_PRODUTO(long long CODPROD)
{
    trap("L-0243-00090", "OBTER_SERIAL_PRODUTO", [this, CODPROD] {
        // The text is looked up among all the chosen units, marked or not, and left in V rather
        // than returned.
        V.SERIAL_TEXTO = TEXTO_SERIAL_PRODUTO(UNIDADES_DO_ENVIO(unidades_, false), V.IDtSERIALPROD_CLIENTE, CODPROD);
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDPEDIDO()
{
    trap("L-0243-00265", "CARREGAR_GRIDPEDIDO ", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDDADOS, QStringLiteral("AB"), QStringLiteral("RMX-S"));
        // From here on no marked row is left in dados_, so gerarDadosAdicionais falls back on
        // unidades_, the same units the staging reads.
        dados_.clear();
        // The staging has to run before the items are read, because it sets the LBLIDRMX that
        // LER_ITENS_RMX is given below.
        GRAVAR_ZXTEMP_RMX();
        definirLegenda(QStringLiteral("LBLSIGLATOTPEDIDO"), QStringLiteral("R$"));
        definirLegenda(QStringLiteral("LBLSIGLATOTVENDA"), QStringLiteral("R$"));
        services::AJUSTAR_GRADE_ITENS(*GRIDPEDIDO, QStringLiteral("AB"), QStringLiteral("RELNOTA"));
        itens_.clear();
        // escreverLista keeps as many old rows as the counter says, so 0 makes the list start
        // afresh.
        V.CONTADOR_ITENS = 0;
        PreviewRmx p = LER_ITENS_RMX(legenda(QStringLiteral("LBLIDRMX")).toLongLong(), LBLPRNF->text());
        // Only the rows are moved out of p; its counts and totals are still read below.
        if (!p.linhas.empty()) escreverLista(*GRIDPEDIDO, itens_, std::move(p.linhas), V.CONTADOR_ITENS);
        // nothing staged counts nothing: no count of an earlier shipment stays
        LBLQTD_IPRNF->setText(texto::textoNumero(p.unidades));
        LBLITEMS->setText(QString::number(V.CONTADOR_ITENS));
        definirLegenda(QStringLiteral("LBLvTotFat"), moeda(p.vFat));
        definirLegenda(QStringLiteral("LBLvTotVda"), moeda(p.vVda));
        definirLegenda(QStringLiteral("LBLvTotServ"), moeda(p.vServ));
        definirLegenda(QStringLiteral("LBLvRECEITA"), moeda(p.vRECEITA));
        // Each table entry pairs a label's name with a pointer to a member of the totals, so one
        // loop fills them all.
        for (const fiscal::CampoTotal& c : fiscal::CAMPOS_TOTAIS_PRENOTA())
            definirLegenda(QString::fromLatin1(c.rotulo), moeda(p.totais.*c.valor));
        // Comes last, since it reads LBLvTotServ and LBLvTotVda back from the labels just written.
        mostrarServicosNaNota();
    });
}

void FATLOG_FRMFATSERV_RMX::mostrarServicosNaNota()
{
    // A label that is empty or not a number counts as zero in the sum.
    const auto valor = [this](const char* rotulo) {
        return regras::numero(legenda(QString::fromLatin1(rotulo))).value_or(Decimal());
    };
    // What is shown depends on LBLPRNF too, so this must run again when that label or either total
    // changes.
    definirLegenda(QStringLiteral("LBLvTotServVdaNF"),
                   moeda(SERVICOS_E_VENDAS_NA_NOTA(LBLPRNF->text(), valor("LBLvTotServ"), valor("LBLvTotVda"))));
}

// ---------------------------------------------------------------------------------------------
// The billing definition and the additional texts

void FATLOG_FRMFATSERV_RMX::DEFINIR_FATURAMENTO()
{
    trap("L-0243-00096", "DEFINIR_FATURAMENTO", [this] {
        // the order's labels of this shipment only (the customer's billing rules were read with
        // the customer)
        for (const char* r : {"LBLfOpfi", "LBLTOpfi", "LBLITEM_OCC", "LBLDT_VCTO"})
            definirLegenda(QString::fromLatin1(r), QString());
        // The fields are filled by position; the std::nullopt is the place of CODPROD_MARCADO,
        // which the loop below fills when a row is marked.
        EntradaFaturamento e{
            V.SIGLA_TFC,       LBLCFOPS->text(), LBLPRNF->text(),    LBLStDev->text(),
            LBLNR_OCC->text(), std::nullopt,     LBLCODPROD->text(), legenda(QStringLiteral("LBLFORMA_OPFI")),
            regras::hoje()};
        // The loop doesn't stop at the first hit, so the last marked row wins: with rows 2 and 5
        // marked, the product of row 5 is used.
        for (const LinhaRmx& l : dados_)
            if (MARCADA(l)) e.CODPROD_MARCADO = l.celula(coluna_unidade::CODPROD);
        const DefinicaoFaturamento d = billing::DEFINIR_FATURAMENTO(e);
        V.FATURAR = d.FATURAR;
        V.COBRAR = d.COBRAR;
        // A billing without values puts 0 over the amounts the staging wrote, so the definition
        // has to run after the staging for this to hold.
        if (d.semValores)
            for (const char* r : {"LBLvFat", "LBLvSERV", "LBLvVda"})
                definirLegenda(QString::fromLatin1(r), QStringLiteral("0"));
        // The table holds addresses of d's optional texts. Only those with a value are written, so
        // the labels cleared above stay empty and the others keep their text when the definition
        // is silent on them.
        const std::pair<const char*, const Legenda*> rotulos[] = {
            {"LBLfOpfi", &d.fOpfi},    {"LBLFORMA_OPFI", &d.FORMA_OPFI},
            {"LBLTOpfi", &d.TOpfi},    {"LBLTIPO_OPFI", &d.TIPO_OPFI},
            {"LBLOpfi", &d.Opfi},      {"LBLOPERACAO_FINANCEIRA", &d.OPERACAO_FINANCEIRA},
            {"LBLTPAR", &d.TPAR},      {"LBLITEM_OCC", &d.ITEM_OCC},
            {"LBLDT_VCTO", &d.DT_VCTO}};
        for (const auto& [nome, valor] : rotulos)
            if (*valor) definirLegenda(QString::fromLatin1(nome), **valor);
        if (d.CODPROD) LBLCODPROD->setText(*d.CODPROD);
        definirLegenda(QStringLiteral("LBLMOEDA"), G_MOEDA_PADRAO);
        definirLegenda(QStringLiteral("LBLcMO"), MOEDA_PADRAO.texto());
        definirLegenda(QStringLiteral("LBLCFMO"), QStringLiteral("1,00"));
    });
}

void FATLOG_FRMFATSERV_RMX::GERAR_DADOSAD()
{
    trap("L-0243-00094", "GERAR_DADOSAD", [this] { gerarDadosAdicionais(true); });
}

// With avisar false the same texts are written, and only the message about a missing restriction
// is left out.
void FATLOG_FRMFATSERV_RMX::gerarDadosAdicionais(bool avisar)
{
    // every run writes both texts afresh: none of the shipment shown before stays
    definirLegenda(QStringLiteral("LBLinfAdFisco"), QString());
    definirLegenda(QStringLiteral("LBLinfAdCpl"), QString());
    // the units of this shipment: the marked ones while the list is shown, else the chosen ones
    std::vector<UnidadeEnvio> unidades = UNIDADES_DO_ENVIO(dados_, true);
    // The fallback also serves when the list is shown but none of its rows is marked.
    if (unidades.empty()) unidades = UNIDADES_DO_ENVIO(unidades_, false);
    EntradaDadosAdicionais e;
    for (const UnidadeEnvio& u : unidades) {
        // A unit whose value can't be read as a number adds nothing: 100, an unreadable text and
        // 50 give 150.
        if (const auto v = texto::lerNumero(u.vNFE)) e.valorDeclarado += *v;
        // The first unit with a divergence text decides; those of later units are not looked at.
        if (e.PN_DIVERGE.isEmpty()) e.PN_DIVERGE = u.PN_DIVERGE;
    }
    V.PN_DIVERGENTE = e.PN_DIVERGE;
    e.OFE = LBLOFE->text();
    e.cRT = legenda(QStringLiteral("LBLcRT_Emit"));
    e.vTotNF = legenda(QStringLiteral("LBLvTotNF"));
    e.NR_NFE_DIGITADO = TXTNR_NFE->text();
    e.DT_NFE = MSKDT_NFE->text();
    e.NR_NFE = LBLNR_NFE->text();
    e.PRNF = LBLPRNF->text();
    e.IBM = LBLIBM->text();
    e.RSTR = LBLRSTR->text();
    e.PSIBM = legenda(QStringLiteral("LBLPSIBM"));
    e.SEMANA = legenda(QStringLiteral("LBLSEMANA"));
    e.NR_FISCAL = LBLNR_FISCAL->text();
    e.ORDEMCOMPRA = LBLORDEMCOMPRA->text();
    e.RMX = LBLRMX->text();
    e.SIGLA_TFC = V.SIGLA_TFC;
    e.SELS = V.SELS_IBM;
    e.CP_IBM = V.CODIGO_PROCESSO_IBM;
    e.tipoOrdem = TIPO_ORDEM_COMPRA(LBLNR_OCC->text(), LBLCODPROD->text());
    e.itemOrdem = legenda(QStringLiteral("LBLITEM_OCC"));
    e.notaSimples = LBLNR_NFE->text();
    // The credit rate is handed over only for an issuer outside the normal regime; otherwise the
    // field keeps its default.
    if (plataforma::Codigo::lido(legenda(QStringLiteral("LBLcRT_Emit"))) != CRT_REGIME_NORMAL)
        e.aliquotaCredito = V.ALIQUOTA_ICMS_SIMPLES;
    const DadosAdicionais d = billing::GERAR_DADOSAD(e);
    if (d.semRestricao && avisar) mensagem(MSG_DADOSAD_SEM_RESTRICAO);
    definirLegenda(QStringLiteral("LBLinfAdFisco"), d.infAdFisco);
    definirLegenda(QStringLiteral("LBLinfAdCpl"), d.infAdCpl);
}

}  // namespace billing
