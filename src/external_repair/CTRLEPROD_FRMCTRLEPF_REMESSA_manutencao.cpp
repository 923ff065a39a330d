// The remittance screen in maintenance: the protocol number typed, the protocol shown with its
// items, the reprint of its labels or sheet, and its reversal.

#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "codigos.h"

#include "impressao_remessa.h"
#include "manutencao_remessa.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/texto.h"
#include "services/grades_itens.h"
#include "services/relatorio.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// The number stays in TXTNUMERO until CONSISTE copies it to LBLRMX, from which the protocol is
// read. The key itself is left to teclaNumero.
void CTRLEPROD_FRMCTRLEPF_REMESSA::TXTNUMERO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0416-00066", KeyAscii, *TXTNUMERO);
}

// Reads the protocol whose number is in LBLRMX and spreads it over the labels that the reprint and
// the reversal take their data from later. An unknown number returns before any label is written.
// It runs under the trap of MOSTRAR_DADOS, which afterwards adds the supplier's data if LBLCRS is
// filled.
void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_DADOS_PROTOCOLO()
{
    const ProtocoloMantido p = LER_PROTOCOLO_REMESSA(LBLRMX->text().toLongLong());
    if (!p.encontrado) return;
    LBLRMX->setText(p.RMX);
    // Kept as it was at the time of reading and sent along by BTESTORNAR_Click, so that the
    // reversal can notice a protocol whose status has changed since.
    LBLSPS_RMX->setText(p.SPS);
    LBLIDtRMX->setText(p.IDtRMX);
    LBLTIPO_RMX->setText(p.TIPO_RMX);
    LBLNR_FISCAL->setText(p.NR_FISCAL);
    LBLIDtRS->setText(p.IDtRS);
    LBLCRS->setText(p.CRS);
    LBLCNOP->setText(p.CNOP);
    if (p.temNatureza) LBLNATUREZA_OPERACAO->setText(p.NATUREZA_OPERACAO);
    LBLIBM->setText(p.IBM);
    // each code of the pre-note beside its words, as a new remittance shows them
    LBLPRNF->setText(p.PRNF);
    LBLNOME_PRENOTA->setText(p.NOME_PRENOTA);
    LBLOFE->setText(p.OFE);
    LBLOPERACAO_ESPECIFICA->setText(p.OPERACAO_ESPECIFICA);
    LBLFC_DT_HR_EM_RMX->setText(p.FC_DT_HR_EM_RMX);
    // the document data of its own pre-note and the protocol's process, never the defaults of a
    // new remittance (today's dates) nor what a remittance shown before left: empty where they
    // hold none. The pre-note stores no currency and no kind of its operation.
    const std::pair<plataforma::ui::Rotulo*, const QString*> documento[] = {
        {LBLIDtPSS, &p.IDtPSS},
        {LBLTIPO_PROTOCOLO, &p.TIPO_PROTOCOLO},
        {LBLIDtPRNF, &p.IDtPRNF},
        {LBLcPART, &p.cPART},
        {LBLIDF_EM, &p.IDF_EM},
        {LBLIDENTIFICA_EMITENTE, &p.IDENTIFICA_EMITENTE},
        {LBLIDmDF, &p.IDmDF},
        {LBLModDocFiscal, &p.ModDocFiscal},
        {LBLIDsitdf, &p.IDsitdf},
        {LBLSITUACAODOCFISCAL, &p.SITUACAODOCFISCAL},
        {LBLSERIE, &p.SERIE},
        {LBLTLDF, &p.TLDF},
        {LBLLDF, &p.LDF},
        {LBLDT_LDF, &p.DT_LDF},
        {LBLDT_VDF, &p.DT_VDF},
    };
    for (const auto& [rotulo, valor] : documento) rotulo->setText(*valor);
    for (plataforma::ui::Rotulo* r : {LBLIDtOFE, LBLTIPO_OFE, LBLMOEDA, LBLCFMO, LBLcMO}) r->clear();
    // what the reprints print: the protocol's quantity, the packing and volumes of its own pre-note
    LBLQTD_IPRNF->setText(p.QTD_IPRNF);
    LBLIDtEMB->setText(p.IDtEMB);
    LBLTIPO_EMB->setText(p.TIPO_EMB);
    LBLQTD_VOL->setText(p.QTD_VOL);
    LBLIDtransp->setText(p.IDtransp);
    // the transport of its own pre-note, with its words: nothing of a remittance shown before stays
    mostrarTransporte(p.transporte);
    LBLNR_RMT->setText(p.NR_RMT);
    LBLDESTINATARIO->setText(p.DESTINATARIO);
    LBLETIQUETA->setText(p.ETIQUETA);
    // the totals of its pre-note ("0,00" without one)
    MOSTRAR_TOTAIS(LER_TOTAIS_PRENOTA(p.NR_FISCAL.toLongLong()));
    LBLvRECEITA->setText(texto::formatar(p.vRECEITA.decimal(), QStringLiteral("###,###,##0.00")));
}

// Puts the protocol's items into GRIDRELDADOS, the grid that shows the staged units of a new
// remittance. The rows are also kept in itensProtocolo_, because the labels, the sheet and the
// reversal take the items from there and not from the cells. LBLRMX must already hold the
// protocol's number.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO()
{
    trap("Y-0243-00091", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDRELDADOS, QStringLiteral("AB"), QStringLiteral("RELRMX"));
        // The grid is changing its content, so the units of a new remittance go as well; otherwise
        // unidadesDaRemessa would still hand them out while protocol items are shown.
        unidadesDaNota_.clear();
        itensProtocolo_ = ITENS_PROTOCOLO(LBLRMX->text().toLongLong());
        // The vector has already been replaced at this point, so a protocol without items does not
        // keep those of the one shown before.
        if (itensProtocolo_.empty()) {
            ui::mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
            return;
        }
        std::vector<QStringList> linhas;
        for (const ItemProtocolo& i : itensProtocolo_) linhas.push_back(i.celulas());
        GRIDRELDADOS->escreverLinhas(1, std::move(linhas));
    });
}

// The process in LBLPSE picks what is printed, labels or sheet. Either needs two confirmations:
// one before the printer is looked up and one that names it. A "no" to either, or another process,
// prints nothing, and every path ends in BTCANCELAR_Click.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BTREIMPRIMIR_Click()
{
    trap("Y-0454-00048", "BTREIMPRIMIR_Click", [this] {
        // Hidden before the first question, so that the button cannot be pressed again while this
        // reprint is under way.
        BTREIMPRIMIR->setVisible(false);
        const long long estacao = core::SESSAO().cCUMRD.toLongLong();
        const QString etiqueta =
            QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");
        const QString relatorio = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
        // The process stands before the question in the condition, so the user is asked only about
        // the print that belongs to it. After a "no" for the labels the second branch is tested
        // too, but its process does not match and its question is not shown.
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_ETIQUETAS &&
            ui::mensagem(
                QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA - "
                               "APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
                ui::SIM_NAO, etiqueta) == ui::RESP_SIM) {
            const QString impressora = services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("ETIQUETA"), estacao);
            services::SELECIONAR_IMPRESSORA(impressora);
            if (ui::mensagem(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE "
                                            "ETIQUETA -> ") +
                                 impressora +
                                 QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
                             ui::SIM_NAO, etiqueta) == ui::RESP_SIM) {
                // One label per protocol item: three items give three labels, sharing the label
                // text and protocol number that MOSTRAR_DADOS_PROTOCOLO put on the screen.
                for (const ItemProtocolo& i : itensProtocolo_)
                    IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(
                        {LBLETIQUETA->text(), LBLRMX->text(), i.CTRL_INTERNO, i.NOME_PRODUTO, i.PN_CLIENTE});
                ui::mensagem(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
            }
        } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_REMESSA &&
                   ui::mensagem(
                       QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA "
                                      "IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                      "PROTOCOLO RMX"),
                       ui::SIM_NAO, relatorio) == ui::RESP_SIM) {
            const QString impressora = services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), estacao);
            services::SELECIONAR_IMPRESSORA(impressora);
            if (ui::mensagem(
                    QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") +
                        impressora +
                        QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO "
                                       "DO PROTOCOLO RMX"),
                    ui::SIM_NAO, relatorio) == ui::RESP_SIM) {
                // The head comes from labels that hold the stored values, including the issue
                // stamp, so the reprint carries the original moment and not the time of printing.
                ProtocoloRemessa protocolo{
                    LBLRMX->text(),      LBLDESTINATARIO->text(),   LBLQTD_IPRNF->text(), LBLNR_RMT->text(),
                    LBLTIPO_RMX->text(), LBLNR_FISCAL->text(),      LBLIDtEMB->text(),    LBLTIPO_EMB->text(),
                    LBLQTD_VOL->text(),  LBLFC_DT_HR_EM_RMX->text()};
                // the reprint prints the customer serial where the first print prints the part serial
                for (const ItemProtocolo& i : itensProtocolo_)
                    protocolo.linhas.push_back(
                        {i.OS_ADECLI, i.NOME_PRODUTO, i.PN_CLIENTE, i.CTRL_INTERNO, i.SERIAL_CLIENTE});
                DOCIMPR_RMX_RMT(protocolo);
                ui::mensagem(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
            }
        }
        BTCANCELAR_Click();
    });
}

// Turns the chosen reason into its code and keeps it in CES for the reversal. An empty combo
// returns before the lookup and leaves the last code standing; CONSISTE refuses a reversal while
// the combo is empty, so that code is not used then.
void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBJUSTIFICATIVA_Click()
{
    trap("Y-0454-00046", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        CES = core::BUSCAR_CODIGO_POR_TEXTO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                            QStringLiteral("CES"));
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CHKESTORNO_Click()
{
    marcarEstorno("Y-0454-00045", *CHKESTORNO, BTESTORNAR);
}

// Reverses the protocol as the screen last read it. Nothing is read again here, so the labels and
// itensProtocolo_ must belong to the same protocol. The checks and the status rule come first,
// then the data is gathered, and the write is one guarded step. The success message depends on
// that step, while the return to the start follows either way.
void CTRLEPROD_FRMCTRLEPF_REMESSA::BTESTORNAR_Click()
{
    trap("Y-0304-00011", "BTESTORNAR_Click", [this] {
        if (!estornoConsistido()) return;
        // Asked here with the fixed action "ESTORNAR" to obtain the text of a refusal. The call
        // after it works the status out again, from the screen's action, to fill LBLSPS_NEW.
        if (const ProximoStatus proximo = STATUS_REMESSA(QStringLiteral("ESTORNAR"), LBLPSE->text());
            proximo.recusado()) {
            ui::mensagem(proximo.recusa);
            return;
        }
        ATUALIZAR_STATUS_MERIDANO();
        EstornoRemessa e;
        e.PSE = LBLPSE->text();
        e.IDtRMX = LBLIDtRMX->text();
        e.CES = QString::number(CES);
        e.JUSTIFICATIVA = TXTJUSTIFICATIVA->text();
        e.RMX = LBLRMX->text().toLongLong();
        e.SPS = LBLSPS_RMX->text();
        e.NR_FISCAL = LBLNR_FISCAL->text().toLongLong();
        e.NR_RMT = LBLNR_RMT->text().toLongLong();
        // toLongLong gives 0 for an empty or non-numeric text, and such items are left out. Items
        // with the orders "812", "" and "815" give 812 and 815. Repeats are kept: two items of
        // order 812 put it in the list twice.
        for (const ItemProtocolo& i : itensProtocolo_)
            if (const long long os = i.OS_ADECLI.toLongLong(); os != 0) e.ordens.push_back(os);
        // a protocol another workstation reversed or moved since it was shown is left as it is
        if (core::PASSO_GUARDADO([&] { ESTORNAR_REMESSA(e); }))
            ui::mensagem(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        BTCANCELAR_Click();
    });
}

}  // namespace external_repair
