// The remittance screen: the remittance note's defaults, the issuer and the supplier, the staged
// note items, the checks, the status rule and the buttons that move or close the work.

#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "codigos.h"

#include "conclusao_remessa.h"
#include "impressao_remessa.h"
#include "manutencao_remessa.h"
#include "prenota_remessa.h"
#include "remessa_ctrlepf.h"

#include "dialogs/painel_transporte.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/grades.h"
#include "services/interno.h"
#include "services/protocolo_rmx.h"
#include "services/razao_social.h"
#include "services/relatorio.h"

#include <QDate>

#include <algorithm>
#include <QTime>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// Fills the note's labels along one of two paths, chosen by the procedure in LBLPRC. Maintenance
// shows a stored protocol and returns; a remittance gets the fixed codes, the words looked up for
// them, today's dates and then the issuer's and the supplier's data; under another procedure
// nothing is written. The labels are the working state of the screen: the staging, CONSISTE and
// BtConcluir_Click read them back. On the remittance path LBLCRS, LBLCNOP and LBLOFE must be
// filled beforehand, because the lookups here start from them.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_DADOS()
{
    trap("Y-0085-00012", "MOSTRAR_DADOS", [this] {
        // One reading of the clock serves the whole method, so the issue stamp and the book dates
        // cannot fall on different sides of midnight.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_REMESSA) {
            MOSTRAR_DADOS_PROTOCOLO();
            // the supplier of the protocol's pre-note, as a new remittance shows it
            if (!LBLCRS->text().isEmpty()) MOSTRAR_DADOS_FORNECEDOR();
            return;
        }
        if (!remessa()) return;
        // "Novo" here and in LBLRMX, and "NOVA" in LBLNR_RMT, hold the place of numbers that exist
        // only once CONCLUIR_REMESSA has returned; BtConcluir_Click then writes the real ones over
        // them.
        LBLNR_FISCAL->setText(QStringLiteral("Novo"));
        LBLNATUREZA_OPERACAO->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLCNOP, QStringLiteral("fiscalztr_natoperacao"),
                                                                    QStringLiteral("cnop"),
                                                                    QStringLiteral("NATUREZA_OPERACAO")));
        // The code goes into its label before the lookup, because the lookup is handed the label
        // and not the code; in the other order it would search with the label's previous text. The
        // same order matters for LBLIDtRMX and LBLTLDF below.
        LBLPRNF->setText(PRENOTA_REMESSA_CONSERTO.texto());
        LBLNOME_PRENOTA->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLPRNF, QStringLiteral("ztr_prenota"),
                                                               QStringLiteral("PRNF"), QStringLiteral("NOME_PRENOTA")));
        LBLIDtOFE->setText(OFE_REMESSA_CONSERTO.texto());
        LBLRMX->setText(QStringLiteral("Novo"));
        const QTime agora = momento.hora;
        // User, date and time joined by hyphens, the time as in 14:05:09. It is provisional: after
        // the conclusion BtConcluir_Click replaces it with the text read back from the protocol.
        LBLFC_DT_HR_EM_RMX->setText(core::SESSAO().USUARIO + QStringLiteral("-") + momento.dataTexto() +
                                    QStringLiteral("-") + agora.toString(QStringLiteral("HH:mm:ss")));
        LBLIDtRMX->setText(RMX_REMESSA_CTRLEPF.texto());
        LBLTIPO_RMX->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLIDtRMX, QStringLiteral("derec_rmx_idtipo"),
                                                           QStringLiteral("IDtRMX"), QStringLiteral("TIPO_RMX")));
        LBLIDtPSS->setText(NOTA_PROTOCOLO_CTRLE.texto());
        LBLTIPO_PROTOCOLO->setText(NOTA_PROTOCOLO_CTRLE.palavras());
        LBLIDF_EM->setText(NOTA_EMISSAO_PROPRIA.texto());
        LBLIDENTIFICA_EMITENTE->setText(NOTA_EMISSAO_PROPRIA.palavras());
        LBLIDmDF->setText(NOTA_MODELO_NFE.texto());
        LBLModDocFiscal->setText(NOTA_MODELO_NFE.palavras());
        LBLIDsitdf->setText(NOTA_DOCUMENTO_REGULAR.texto());
        LBLSITUACAODOCFISCAL->setText(NOTA_DOCUMENTO_REGULAR.palavras());
        LBLTIPO_OFE->setText(QStringLiteral("2-REMESSA DE  MERCADORIA P/CONSERTO"));
        LBLOPERACAO_ESPECIFICA->setText(core::BUSCAR_TEXTO_POR_CODIGO(
            LBLOFE, QStringLiteral("fiscalztr_ofe"), QStringLiteral("ofe"), QStringLiteral("OPERACAO_ESPECIFICA")));
        LBLSERIE->setText(SERIE_REMESSA.texto());
        LBLIDtPRNF->setText(IDTPRNF_SAIDA.texto());
        LBLTLDF->setText(LIVRO_FISCAL_REMESSA.texto());
        LBLLDF->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLTLDF, QStringLiteral("fiscalztr_tldf"), QStringLiteral("TLDF"),
                                                      QStringLiteral("LDF")));
        const QDate hoje = momento.data;
        LBLDT_LDF->setText(hoje.toString(Qt::ISODate));
        // The term is counted in days, not in calendar years: five years hold 1826 or 1827 days as
        // a rule, so 1830 days end a few days past the fifth anniversary.
        LBLDT_VDF->setText(hoje.addDays(1830).toString(Qt::ISODate));
        // Has to follow the defaults above: it overwrites LBLIDmDF and LBLSERIE with the issuer's
        // configured model and series. Called earlier, it would lose them to the constants.
        MOSTRAR_DADOS_FISCAIS();
        MOSTRAR_DADOS_FORNECEDOR();
        // Comes after MOSTRAR_DADOS_FORNECEDOR, which puts the supplier type into LBLIDtRS. Both
        // halves of the key are required, since toLongLong would turn an empty label into 0 and
        // the search would run for party 0.
        if (!LBLIDtRS->text().isEmpty() && !LBLCRS->text().isEmpty())
            LBLcPART->setText(
                services::BUSCAR_CODIGO_PARTICIPANTE(LBLIDtRS->text().toLongLong(), LBLCRS->text().toLongLong())
                    .texto());
        // Covers both the skipped lookup and an empty answer, so that the conclusion receives "0"
        // in cPART and not an empty text.
        if (LBLcPART->text().isEmpty()) LBLcPART->setText(QStringLiteral("0"));
        LBLMOEDA->setText(QStringLiteral("REAL"));
        LBLCFMO->setText(QStringLiteral("1,00"));
        LBLcMO->setText(MOEDA_PADRAO.texto());
        LBLNR_RMT->setText(QStringLiteral("NOVA"));
        LBLIDtransp->clear();  // no transport row yet: no volume groups to show
    });
}

// Reads the fiscal configuration of the session's company and then splits on its tax regime.
// LBLcRT and LBLUF_Orig are later handed to the staging, so this has to run before
// CARREGAR_GRIDPEDIDO.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_DADOS_FISCAIS()
{
    trap("Y-0085-00048", "MOSTRAR_DADOS_FISCAIS", [this] {
        const long long cRSS = core::SESSAO().cRSS.toLongLong();
        const FiscalEmitente f = LER_FISCAL_EMITENTE(cRSS);
        LBLcRT->setText(f.cRT);  // no configuration row: the normal regime
        // Without a configuration row these labels are not touched, so the model and series that
        // MOSTRAR_DADOS set as defaults survive instead of being blanked.
        if (f.encontrado) {
            LBLcTF->setText(f.cTF);
            LBLUF_Orig->setText(f.UF_Orig);
            LBLcMunFG->setText(f.cMunFG);
            LBLIDmDF->setText(f.IDmDF);
            LBLSERIE->setText(f.serie);
            LBLverProc->setText(f.verProc);
            LBLCUF->setText(f.cUF);
        }
        // Only outside the normal regime is there a TFA_SN to look up, and it is the key to the
        // PIS and COFINS rates. Under the normal regime LBLTFA_SN gets "0" and no rate is read.
        if (plataforma::Codigo::lido(f.cRT) != CRT_REGIME_NORMAL) {
            const long long tfa =
                core::BUSCAR_CONFIGURACAO_NUMERO(QStringLiteral("CONFMRD_FISCAL_SN"), QStringLiteral("TFA_SN"), cRSS);
            LBLTFA_SN->setText(QString::number(tfa));
            const TributosSimples t = LER_TRIBUTOS_SIMPLES(tfa);
            if (t.encontrado) {
                // A null PIS rate is shown as "0" but a null COFINS rate as empty text; a rate
                // that is present gets two decimals, 0.65 reading as 0,65.
                LBLpPis->setText(t.pPIS.ehNulo() ? QStringLiteral("0")
                                                 : texto::formatar(t.pPIS.decimal(), QStringLiteral("###,##0.00")));
                LBLpCofins->setText(t.pCofins.ehNulo()
                                        ? QString()
                                        : texto::formatar(t.pCofins.decimal(), QStringLiteral("###,##0.00")));
            }
        } else {
            LBLTFA_SN->setText(QStringLiteral("0"));
        }
    });
}

// Serves a new remittance and maintenance alike. An empty LBLCRS is searched as 0, and when no
// supplier is found the method returns before it writes any label. It has no trap of its own and
// relies on the one of MOSTRAR_DADOS. LBLUF_Dest and LBLPARTCOD, written here, are among the
// values the staging takes.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_DADOS_FORNECEDOR()
{
    const std::optional<FornecedorRemessa> f = LER_FORNECEDOR_REMESSA(LBLCRS->text().toLongLong());
    if (!f) return;
    LBLUF_Dest->setText(f->UF_Dest);
    LBLTPRS_EMITENTE->setText(QStringLiteral("EMPRESA"));
    LBLTPRS_DESTINATARIO->setText(QStringLiteral("FORNECEDOR"));
    // In maintenance this and LBLDESTINATARIO below replace what MOSTRAR_DADOS_PROTOCOLO has just
    // read from the protocol, because MOSTRAR_DADOS calls this method second.
    LBLIDtRS->setText(IDTRS_FORNECEDOR.texto());
    LBLDESTINATARIO->setText(f->RAZAO_SOCIAL);
    LBLEMITENTE->setText(core::SESSAO().EMPRESA);
    LBLPARTCOD->setText(f->PARTCOD);
    LBLCVL4->setText(f->CVL4);
}

// Stages the units of unidadesDaNota_ and then shows the note by reading the staged lines and
// totals back, not from memory. The id in LBLIDRMX ties the work together: the lines, the totals,
// the conclusion and the abort all go through it. The issuer's and the supplier's labels must be
// filled first, since the staging is given their states, regime and party code.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDPEDIDO()
{
    trap("Y-0085-00063", "CARREGAR_GRIDPEDIDO ", [this] {
        // the staging of the note's lines reports under its own code
        long long id = 0;
        trap("Y-0085-00037", "GRAVAR_zxtemp_rmx_ctrlepf", [&] {
            id = GRAVAR_ZXTEMP_RMX_CTRLEPF(unidadesDaRemessa(), {LBLCRS->text(), LBLPARTCOD->text(), LBLUF_Orig->text(),
                                                                LBLUF_Dest->text(), LBLcRT->text(), LBLIDtCTRLEPF->text()});
        });
        // The id is still 0 when the staging delivered none. LBLIDRMX then keeps its text: with an
        // earlier id the lines of that staging are shown, and with an empty label the method ends
        // after the headings.
        if (id != 0) LBLIDRMX->setText(QString::number(id));

        // Done before the early return, so that the grid has its headings even when nothing is
        // staged.
        AJUSTAR_GRIDPEDIDO();
        if (LBLIDRMX->text().isEmpty()) return;
        const LinhasPrenota lidas = LER_LINHAS_PRENOTA(LBLIDRMX->text().toLongLong());
        std::vector<QStringList> linhas;
        for (const LinhaPrenota& l : lidas.linhas) linhas.push_back(l.celulas);
        GRIDPEDIDO->escreverLinhas(1, std::move(linhas));
        // LBLQTD_IPRNF is more than display: CONSISTE passes it to CONFERIR_VOLUMES, and the
        // printed protocol carries it. Without lines both labels keep their text.
        if (!lidas.linhas.empty()) {
            LBLITEMS->setText(QString::number(lidas.linhas.size()));
            LBLQTD_IPRNF->setText(lidas.quantidade.textoPonto(0));
        }
        MOSTRAR_TOTAIS(SOMAR_TOTAIS_PRENOTA(LBLIDRMX->text().toLongLong()));
    });
}

// Reduces each shown unit to the fields that the staging and the conclusion take. Both calls build
// their list here from the same vector, so they agree as long as unidadesDaNota_ is not changed in
// between. The values are matched by position: exchanging two fields of the same type would still
// compile and would write one into the other's place.
std::vector<UnidadeRemessa> CTRLEPROD_FRMCTRLEPF_REMESSA::unidadesDaRemessa() const
{
    std::vector<UnidadeRemessa> unidades;
    for (const UnidadeDaRemessa& u : unidadesDaNota_)
        unidades.push_back({u.CODIGO, u.PN_CLIENTE, u.NR_OS, u.CODPROD, u.OCF, u.ITEM, u.NR_ENVIO});
    return unidades;
}

// The headings come from COLUNAS_PEDIDO_REMESSA, and the cells read by LER_LINHAS_PRENOTA have to
// follow the same order, since the grid is given plain lists of text.
void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIDPEDIDO()
{
    trap("Y-0085-00064", "AJUSTAR_GRIDPEDIDO",
         [this] { services::grade::refazerCabecalhos(*GRIDPEDIDO, COLUNAS_PEDIDO_REMESSA()); });
}

// Pairs labels and totals by position: label i shows the member of TotaisPrenota that
// campos[i].valor points to. The index into rotulosTotais_ is not checked, so a field added to
// CAMPOS_TOTAIS_PRENOTA needs its label at the same place. A total of 1234.5 reads 1.234,50.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_TOTAIS(const TotaisPrenota& totais)
{
    const std::vector<CampoTotal>& campos = CAMPOS_TOTAIS_PRENOTA();
    for (std::size_t i = 0; i < campos.size(); ++i)
        rotulosTotais_[i]->setText(texto::formatar(totais.*campos[i].valor, QStringLiteral("###,###,##0.00")));
}

// The result travels in the global G_VER: empty means passed, "VER" means stopped, and callers
// read it straight after the call. The action decides what is checked: "SEL" the choice,
// "ESTORNAR" the justification, and any other action the data of a remittance about to be written.
// Each path ends at its first failure.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CONSISTE()
{
    trap("Y-0085-00007", "CONSISTE", [this] {
        // Emptied first, because a "VER" left by an earlier check would stop the caller although
        // everything now passes.
        G_VER.clear();
        if (acaoEh("SEL")) {
            if (remessa()) {
                if (LBLCRS->text().isEmpty()) {
                    // the supplier is chosen on the page the tab strip names "Informação": it is
                    // named and brought forward
                    ui::mensagem(QStringLiteral("POR FAVOR SELECIONE O FORNECEDOR QUE DESEJA ENVIAR ESTA REMESSA DE "
                                                "MATERIAL - ABA %1 > RAZÃO SOCIAL")
                                     .arg(TABGERAL->TabCaption(ABA_PESQUISA)));
                    G_VER = QStringLiteral("VER");
                    // The page comes forward before the visibility test, since a control on a
                    // hidden page does not count as visible and would not get the focus.
                    TABGERAL->setTab(ABA_PESQUISA);
                    if (CMBRAZAOSOCIAL->isVisibleTo(this)) SetFocus(CMBRAZAOSOCIAL);
                } else if (marcados() == 0) {
                    ui::mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM ITEM "));
                    G_VER = QStringLiteral("VER");
                }
            } else if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_REMESSA) {
                // The typed number moves into LBLRMX first, because these checks and later
                // MOSTRAR_DADOS_PROTOCOLO read it there. The checks build on each other: the
                // number must be present, then valid for the process, and only the reversal
                // process also asks whether the remittance may be reversed.
                LBLRMX->setText(TXTNUMERO->text());
                if (!services::AVISAR_CAMPO_OBRIGATORIO(*LBLRMX, QStringLiteral("Protocolo RMX")))
                    G_VER = QStringLiteral("VER");
                else if (!services::VALIDAR_RMX_PROCESSO(LBLPSE->text().toLongLong(), LBLRMX->text().toLongLong()))
                    G_VER = QStringLiteral("VER");
                else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ESTORNAR_REMESSA &&
                         !VERIFICAR_ESTORNO_REMESSA(LBLPSE->text(), LBLRMX->text().toLongLong()))
                    G_VER = QStringLiteral("VER");
            }
            return;
        }
        if (acaoEh("ESTORNAR")) {
            // The reason is asked for before its free text, and the focus goes to whichever of the
            // two is missing.
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Justificativa de Estorno"))) {
                G_VER = QStringLiteral("VER");
                SetFocus(CMBJUSTIFICATIVA);
            } else if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA,
                                                           QStringLiteral("Observação da Justificativa de Estorno"))) {
                G_VER = QStringLiteral("VER");
                SetFocus(TXTJUSTIFICATIVA);
            }
            return;
        }
        // before a remittance is written: the dispatches it takes are still marked
        if (remessa() && marcados() == 0) {
            ui::mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM ITEM "));
            G_VER = QStringLiteral("VER");
            return;
        }
        QStringList produtos;
        for (const UnidadeDaRemessa& u : unidadesDaNota_) produtos << u.CODPROD;
        // One call takes all product codes and answers with text for the message; an empty answer
        // means that no product lacks its dispatch value.
        const QString semValor = PRODUTO_SEM_VALOR_ENVIO(produtos);
        if (!semValor.isEmpty()) {
            ui::mensagem(
                QStringLiteral("PRODUTO SEM VALOR DE ENVIO - POR FAVOR ATUALIZE O VALOR DO PRODUTO NA TABELA O "
                               "PRODUTO CODPROD >> ") +
                semValor);
            G_VER = QStringLiteral("VER");
            return;
        }
        // The answer is the message itself, empty when the volumes fit. It depends on
        // LBLQTD_IPRNF, so CARREGAR_GRIDPEDIDO must have loaded the staged lines before.
        const QString volumes = CONFERIR_VOLUMES(LBLIDtEMB->text(), LBLQTD_VOL->text(), LBLQTD_IPRNF->text());
        if (!volumes.isEmpty()) {
            ui::mensagem(volumes);
            G_VER = QStringLiteral("VER");
        }
    });
}

// Derives the next status from the action and the process. An empty SPS leaves LBLSPS_NEW as it
// is. A refusal is not reported here: the conclusion and the reversal ask STATUS_REMESSA
// themselves beforehand and stop on recusado().
void CTRLEPROD_FRMCTRLEPF_REMESSA::ATUALIZAR_STATUS_MERIDANO()
{
    trap("Y-0085-00008", "ATUALIZAR_STATUS_MERIDANO",
         [this] {
             const ProximoStatus proximo = STATUS_REMESSA(acao(), LBLPSE->text());
             if (!proximo.SPS.isEmpty()) LBLSPS_NEW->setText(proximo.SPS);
         });
}

// The choice of the delivery type is what arms the conclusion: its code goes to LBLIDtENTREGA, the
// action becomes "CONCLUIR" and the button may appear. When codigoDaEscolha answers false, none of
// this happens.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBTIPO_ENTREGA_Click()
{
    trap("Y-0085-00051", "CMBTIPO_ENTREGA_Click ", [this] {
        if (!codigoDaEscolha(*CMBTIPO_ENTREGA, LBLIDtENTREGA, "ztr_protocolo_envio_tipoentrega", "TIPO_ENTREGA",
                             "IDtENTREGA"))
            return;
        // BtConcluir_Click runs CONSISTE without setting an action itself. With "SEL" still in
        // place, CONSISTE would check only the supplier and the marks and would pass over product
        // values and volumes.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        // only the remittance process concludes a remittance
        BtConcluir->setVisible(remessa() && plataforma::Processo::lido(LBLPSE->text()) == PSE_REMESSA);
        mostrarEscolhaPendente();
    });
}

// "SEL" is set before CONSISTE so that the supplier and the marks are what gets checked. The
// action stays in place for INICIAR_TELA, which takes the screen on from there.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BTENVIO_Click()
{
    trap("Y-0085-00031", "BtEnvio_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        INICIAR_TELA();
    });
}

// Gathers the labels, the staged units and the marked dispatches into one ConclusaoRemessa, has it
// written in one guarded step and then offers the printing. Whatever can stop the work, the
// checks, a refused status or the user's answer, comes before that step. From there on the
// remittance is saved, so declining a print does not undo it.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BtConcluir_Click()
{
    trap("Y-0085-00021", "BtConcluir_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // The status rule is asked before the confirmation, so that the user is not made to
        // confirm a conclusion the process refuses.
        if (const ProximoStatus proximo = STATUS_REMESSA(QStringLiteral("CONCLUIR"), LBLPSE->text());
            proximo.recusado()) {
            ui::mensagem(proximo.recusa);
            return;
        }
        if (ui::mensagem(QStringLiteral("CONFIRMA A REMESSA DESTE MATERIAL ?"), ui::SIM_NAO,
                         QStringLiteral("ATENÇÃO")) != ui::RESP_SIM) {
            // A "no" leads on to the offer to discard the staging. That handler asks again, and
            // cancelling there leaves the staged lines and the screen as they are.
            BtAbortar_Click();
            return;
        }
        ATUALIZAR_STATUS_MERIDANO();
        ConclusaoRemessa c;
        // The codes are taken as the labels hold them, so a value corrected on the screen after
        // the defaults is the one written. LBLIDRMX carries the id of the staging.
        c.PSE = LBLPSE->text();
        c.IDRMX = LBLIDRMX->text().toLongLong();
        c.OBSERVACAO = TXTOBS_EM->text();
        c.IDtENTREGA = LBLIDtENTREGA->text();
        c.embalagemNormal = OPTNORMAL->Value();
        c.PRNF = LBLPRNF->text();
        c.IDtPRNF = LBLIDtPRNF->text();
        c.OFE = LBLOFE->text();
        c.cPART = LBLcPART->text();
        c.IDtRS = LBLIDtRS->text();
        c.IDcRS = LBLIDcRS->text();
        c.CRS = LBLCRS->text();
        c.CMZ = LBLCMZ->text();
        c.IDmDF = LBLIDmDF->text();
        c.SERIE = LBLSERIE->text();
        c.CNOP = LBLCNOP->text();
        c.cUF = LBLCUF->text();
        c.UF_Orig = LBLUF_Orig->text();
        c.UF_Dest = LBLUF_Dest->text();
        c.cMunFG = LBLcMunFG->text();
        c.verProc = LBLverProc->text();
        c.IDtCTRLEPF = LBLIDtCTRLEPF->text();
        c.MODFRETE = LBLMODFRETE->text();
        c.cTP = LBLcTP->text();
        c.cFRETE = LBLcFRETE->text();
        c.IDtCTRLS = LBLIDtCTRLS->text();
        c.TTCM = LBLTTCM->text();
        c.IDtEMB = LBLIDtEMB->text();
        c.QTD_VOL = LBLQTD_VOL->text();
        c.unidades = unidadesDaRemessa();
        // each marked dispatch once (listed once per purchase-order link), with the volumes it was
        // listed with: the conclusion writes only while the dispatches still hold what was staged
        for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
            if (!marcado(r)) continue;
            const EnvioRemessa& e = envioDaLinha(r);
            const long long envio = e.NR_ENVIO.toLongLong();
            // With rows 1 and 2 both marked for dispatch 500, the second finds 500 already in the
            // list and adds nothing, so the volumes are those of the first marked row.
            if (std::none_of(c.envios.begin(), c.envios.end(),
                             [envio](const EnvioDaRemessa& d) { return d.NR_ENVIO == envio; }))
                c.envios.push_back({envio, e.codigos.QTD_VOL});
        }
        RemessaConcluida feito;
        // When the step fails the method ends here: the labels still say "Novo", nothing is
        // printed and the staging id stays on the screen.
        if (!core::PASSO_GUARDADO([&] { feito = CONCLUIR_REMESSA(c); })) return;
        // The real numbers go into the labels before the printing, which takes the protocol, note
        // and remittance numbers from there.
        LBLRMX->setText(QString::number(feito.RMX));
        // the issuer and the moment as the protocol stores them, which its reprint shows as well
        LBLFC_DT_HR_EM_RMX->setText(LER_PROTOCOLO_REMESSA(feito.RMX).FC_DT_HR_EM_RMX);
        LBLNR_FISCAL->setText(QString::number(feito.NR_FISCAL));
        LBLNR_RMT->setText(QString::number(feito.NR_RMT));
        LBLPROCESSO->setText(QStringLiteral("AT.ESPECIFICO"));
        LBLSPS_NEW->setText(feito.SPS_ENVIOS);
        ui::mensagem(MSG_REMESSA_GRAVADA(feito));

        // the labels and the protocol, once the remittance is saved
        const long long estacao = core::SESSAO().cCUMRD.toLongLong();
        // The printer is looked up for the workstation by kind, "ETIQUETA" here and "RELATORIO"
        // below. Each is selected before the question that names it, so the user can prepare the
        // right one before answering.
        QString impressora = services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("ETIQUETA"), estacao);
        services::SELECIONAR_IMPRESSORA(impressora);
        if (ui::mensagem(
                QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ") +
                    impressora + QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
                ui::SIM_NAO,
                QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS "
                               "ETIQUETAS")) == ui::RESP_SIM) {
            for (const UnidadeDaRemessa& u : unidades_)
                IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(
                    {LBLETIQUETA->text(), LBLRMX->text(), u.CTRL_INTERNO, u.NOME_PRODUTO, u.PN_CLIENTE});
        }
        impressora = services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), estacao);
        services::SELECIONAR_IMPRESSORA(impressora);
        if (ui::mensagem(
                QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") + impressora +
                    QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                   "PROTOCOLO RMX"),
                ui::SIM_NAO,
                QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO")) == ui::RESP_SIM) {
            // Filled by position from the labels. BTREIMPRIMIR_Click builds the same list, so a
            // change to the fields of ProtocoloRemessa has to be made in both places.
            ProtocoloRemessa protocolo{
                LBLRMX->text(),      LBLDESTINATARIO->text(),   LBLQTD_IPRNF->text(), LBLNR_RMT->text(),
                LBLTIPO_RMX->text(), LBLNR_FISCAL->text(),      LBLIDtEMB->text(),    LBLTIPO_EMB->text(),
                LBLQTD_VOL->text(),  LBLFC_DT_HR_EM_RMX->text()};
            for (const UnidadeDaRemessa& u : unidades_)
                protocolo.linhas.push_back({u.NR_OS, u.NOME_PRODUTO, u.PN_CLIENTE, u.CTRL_INTERNO, u.SERIE_PECA});
            DOCIMPR_RMX_RMT(protocolo);
        }
        // Reached whichever way the two print questions were answered, so the screen does not stay
        // on a remittance that is already saved.
        BTCANCELAR_Click();
    });
}

// Deletes the staging whose id is in LBLIDRMX and returns to the start, but only after OK; any
// other answer leaves everything in place. With nothing staged the id passed on is 0. It also runs
// when the user declines the confirmation in BtConcluir_Click.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BtAbortar_Click()
{
    trap("Y-0085-00025", "BtAbortar_Click", [this] {
        const int resposta = ui::mensagem(
            QStringLiteral("ATENÇÃO O SEU PROCESSO DE ENVIO DE MATERIAL PARA EMBALAGEM  SERÁ TOTALMENTE EXCLUÍDO"),
            ui::OK_CANCELAR, QStringLiteral("ATENÇÃO"));
        if (resposta != ui::RESP_OK) return;
        CANCELAR_ZXTEMP_RMX_CTRLEPF(LBLIDRMX->text().toLongLong());
        irPara("INICIAR");
    });
}

// Returns to the start without itself deleting the staging, which BtAbortar_Click does. The
// conclusion, the reprint and the reversal also end through it.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BTCANCELAR_Click()
{
    trap("Y-0085-00101", "BtCancelar_Click", [this] {
        // the grids the dispatch detail view hid come back
        GRIDDADOS->setVisible(true);
        GRIDREMESSA->setVisible(true);
        irPara("INICIAR");
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::BTSAIR_Click()
{
    trap("Y-0085-00102", "BtSair_Click", [this] { Unload(); });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::BTAJUDA_Click()
{
    trap("Y-0085-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::BTTRANSPORTE_Click()
{
    trap("Y-0085-00034", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        // the freight dialog copies nothing from the remittance by itself: it is given the
        // remittance's modality and payer, so that it lists the payer's carriers
        G_CONTEXTO = LBLFORMULARIO->text();
        Form& frete = Registro::telaPorNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
        const std::pair<const char*, Rotulo*> dados[] = {{"CMBMODALIDADE_FRETE", LBLMODALIDADE_FRETE},
                                                         {"LBLMODFRETE", LBLMODFRETE},
                                                         {"CMBNOME_FRETE", LBLNOME_FRETE},
                                                         {"LBLcFRETE", LBLcFRETE}};
        // The dialog's fields are addressed by name as text, which the compiler cannot check: a
        // control renamed in the dialog has to be renamed in this table too. The captions are set
        // before the dialog opens.
        for (const auto& [nome, rotulo] : dados) frete.definirLegenda(QString::fromLatin1(nome), rotulo->text());
        abrirDialogo(*this, QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
    });
}

// The transport page: the carrier block for a freight with transport (the collection frame for
// a collected exit, the volumes of the shown pre-note), "RETIRA NO LOCAL" for freight mode 9.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_OBJETOS_TRANSPORTE()
{
    trap("D245042", "MOSTRAR_OBJETOS_TRANSPORTE", [this] {
        // Shown before the test, so the frame is visible even while no freight mode has been
        // chosen.
        FRAEXIBIR_TRANSPORTE_CTRLS->setVisible(true);
        if (LBLMODFRETE->text().isEmpty()) return;
        // A true answer ends the page here, without loading the volumes; only a false one goes on
        // to the grid.
        if (dialogs::MOSTRAR_TRANSPORTADORA(
                {FRATRANSPORTADORA, LBLNOME_FRETE, LBLMFRETE, LBLTRANSPORTADORA, LBLcTP, FRACOLETA},
                LBLMODFRETE->text(), LBLIDtCTRLS->text()))
            return;
        CARREGAR_GRIDESPECIEVOL();
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIDESPECIEVOL()
{
    trap("D245085", "AJUSTAR_GRIDESPECIEVOL", [this] {
        services::grade::refazerCabecalhos(*GRIDESPECIEVOL, COLUNAS_VOLUMES_TRANSPORTE());
    });
}

// LBLIDtransp decides whether there is anything to list: a new remittance clears it and a protocol
// in maintenance fills it. Without an id the method returns before it touches the grid.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDESPECIEVOL()
{
    trap("D245084", "CARREGAR_GRIDESPECIEVOL", [this] {
        if (LBLIDtransp->text().isEmpty()) return;
        AJUSTAR_GRIDESPECIEVOL();
        std::vector<QStringList> linhas;
        for (const VolumeTransporte& v : VOLUMES_TRANSPORTE(LBLIDtransp->text().toLongLong()))
            linhas.push_back(v.celulas());
        GRIDESPECIEVOL->escreverLinhas(1, std::move(linhas));
    });
}

}  // namespace external_repair
