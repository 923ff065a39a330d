// The shipment billing screen's printouts: the label run over the shipment's units with its
// battery pass, each unit's labels, the protocol sheets, the questions after a conclusion or a
// resend, and the reprint of a shown protocol. Every label and sheet is one print job on the
// printer the handler made current; the documents of one user action become one PDF where the
// workstation has no printer.

#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "core/sessao.h"
#include "services/relatorio.h"

#include "platform/impressao.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

// The cell of a unit row (its grid row, from 1), empty for a row not listed.
QString celula(const LinhasRmx& unidades, int linha, int coluna)
{
    // Rows count from 1 and the vector from 0: with three units, row 1 reads index 0 and row 3
    // index 2, while rows 0 and 4 give an empty text. The range is tested before the cast to
    // size_t, which would turn a negative row into a huge index.
    return linha >= 1 && linha <= static_cast<int>(unidades.size())
               ? unidades[static_cast<size_t>(linha - 1)].celula(coluna)
               : QString();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Printers and questions

void FATLOG_FRMFATSERV_RMX::escolherImpressora(const char* papel)
{
    // Looks the printer up by role and by the session's workstation code. The name is kept in V
    // because the questions in imprimir() show it, and the selection makes it the current printer
    // for whatever is printed next.
    V.IMPRESSORA = services::BUSCAR_IMPRESSORA_COMPUTADOR(QString::fromLatin1(papel), core::SESSAO().ccumrd());
    services::SELECIONAR_IMPRESSORA(V.IMPRESSORA);
}

void FATLOG_FRMFATSERV_RMX::imprimir(bool etiquetas)
{
    // Lives until the method returns, so labels and protocol sheets of one call fall in the same
    // batch.
    impressao::LoteImpressao lote;
    if (etiquetas) {
        // Chosen before the question, because the message names the printer the user has to
        // prepare.
        escolherImpressora("ETIQUETA");
        // The answer is kept as text, so it is compared with the text form of RESP_SIM and not
        // with the number.
        V.RESPOSTA_IMPRESSAO = QString::number(mensagem(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ") +
                V.IMPRESSORA + QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            SIM_NAO, TITULO_ETIQUETA_RMX));
        // Refusing the labels skips only the labels; the protocol sheet is still offered below.
        if (V.RESPOSTA_IMPRESSAO == QString::number(RESP_SIM)) IMPRESSAO_ETIQUETA();
    }
    // The label printer is still current if labels were offered, so the report printer must be
    // selected before the sheet is printed.
    escolherImpressora("RELATORIO");
    V.RESPOSTA_IMPRESSAO = QString::number(mensagem(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") + V.IMPRESSORA +
            QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
        SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO")));
    if (V.RESPOSTA_IMPRESSAO == QString::number(RESP_SIM)) RELATORIO_REL_RMX_ENVIO_SERV();
}

// ---------------------------------------------------------------------------------------------
// The label run

UnidadeEtiquetaRmx FATLOG_FRMFATSERV_RMX::unidadeDaLinha(int linha) const
{
    const LinhasRmx& g = unidades_;
    // Cells are read by fixed position, so these numbers must follow the unit row's layout. A row
    // that is not listed yields a unit with every field empty, not an error.
    UnidadeEtiquetaRmx u;
    u.NFE = celula(g, linha, 1);
    u.NOME_PRODUTO = celula(g, linha, 3);
    u.PN_CLIENTE = celula(g, linha, 4);
    u.NR_OS = celula(g, linha, 7);
    u.SERIE = celula(g, linha, 8);
    u.CTRLI = celula(g, linha, 9);
    u.SERIAL_CLIENTE = celula(g, linha, 10);
    u.PN_DIVERGE = celula(g, linha, 31);
    return u;
}

EnvioEtiquetaRmx FATLOG_FRMFATSERV_RMX::envioDasEtiquetas() const
{
    // The order of these values must match the fields of EnvioEtiquetaRmx. The last is true only
    // for exactly "S"; an empty label or a lower-case "s" counts as false.
    return {V.ETIQUETA_RAZAO, LBLRMX->text(), CMBSITITEM->text(), LBLIBM->text() == QLatin1String("S")};
}

void FATLOG_FRMFATSERV_RMX::IMPRESSAO_ETIQUETA()
{
    trap("L-0243-00080", "IMPRESSAO_ETIQUETA", [this] {
        // the first pass, the battery question and the battery pass make one PDF
        impressao::LoteImpressao lote;
        // the short unit layout has no print marks: each of its units is labelled, none as a battery
        const bool marcas = GRIDRELDADOS->Cols() > 35;
        // One entry per unit, in the order of unidades_ and with none left out. The plan knows a
        // unit only by its place here, so filtering this list would make p.linha point at the
        // wrong unit. By the column test above, a grid of 36 columns uses the row's own marks,
        // while one of 35 marks every unit for a label.
        std::vector<LinhaEtiquetaRmx> linhas;
        for (const LinhaRmx& u : unidades_)
            linhas.push_back(
                marcas ? LinhaEtiquetaRmx{u.celula(coluna_unidade::ETIQUETA), u.celula(coluna_unidade::TIPO_ETIQUETA)}
                       : LinhaEtiquetaRmx{MARCA_SIM, QString()});
        // Both passes are settled before anything prints; the code below only carries the plan out
        // and asks about the battery pass.
        const PlanoEtiquetasRmx plano =
            PLANO_ETIQUETAS_RMX(linhas, CMBSITITEM->text(), LBLStDev->text(), LBLIBM->text());
        // Turns one planned step into the call for its label, shared by both passes. There is no
        // default branch, so a new EtiquetaRmx value without a case here would print nothing.
        const auto imprimirPasso = [this](const PassoEtiquetaRmx& p) {
            switch (p.etiqueta) {
                case EtiquetaRmx::ProdutoOk:
                    IMPRIMIR_ETIQUETA_PRODUTO_OK(p.linha);
                    break;
                case EtiquetaRmx::ProdutoSemGarantia:
                    IMPRIMIR_ETIQUETA_PRODUTO_SEMGARANTIA(p.linha);
                    break;
                case EtiquetaRmx::ProdutoRestricao:
                    IMPRIMIR_ETIQUETA_PRODUTO_RESTRICAO(p.linha);
                    break;
                case EtiquetaRmx::ProdutoDivergenteOk:
                    IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_OK(p.linha);
                    break;
                case EtiquetaRmx::ProdutoDivergenteBad:
                    IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_BAD(p.linha);
                    break;
                case EtiquetaRmx::Ibm52S:
                    IMPRIMIR_ETIQUETA_IBM_52S(p.linha);
                    break;
                case EtiquetaRmx::Bateria:
                    IMPRIMIR_ETIQUETA_BATERIA(p.linha);
                    break;
                case EtiquetaRmx::BateriaBod:
                    IMPRIMIR_ETIQUETA_BATERIA_BOD(p.linha);
                    break;
            }
        };
        for (const PassoEtiquetaRmx& p : plano.primeira) imprimirPasso(p);
        // Without battery labels to offer, the run ends here and the user is not asked.
        if (!plano.perguntarBateria) return;
        // A refusal drops only the battery pass; the first pass has already been sent.
        if (mensagem(PERGUNTA_BATERIA_RMX, SIM_NAO, TITULO_ETIQUETA_RMX) != RESP_SIM) return;
        for (const PassoEtiquetaRmx& p : plano.bateria) imprimirPasso(p);
    });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_PRODUTO_OK(int linha)
{
    // The five product labels share one printer routine and differ only in the layout value. Unit
    // and shipment data are read again for each label, so it shows what the screen holds at that
    // moment.
    trap("L-0243-00082", "IMPRIMIR_ETIQUETA_PRODUTO_OK",
         [&] { IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoOk, unidadeDaLinha(linha), envioDasEtiquetas()); });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_PRODUTO_SEMGARANTIA(int linha)
{
    trap("L-0243-00065", "IMPRIMIR_ETIQUETA_PRODUTO_SEMGARANTIA", [&] {
        IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoSemGarantia, unidadeDaLinha(linha), envioDasEtiquetas());
    });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_PRODUTO_RESTRICAO(int linha)
{
    trap("L-0243-00083", "IMPRIMIR_ETIQUETA_PRODUTO_RESTRICAO", [&] {
        IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoRestricao, unidadeDaLinha(linha), envioDasEtiquetas());
    });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_OK(int linha)
{
    trap("L-0243-00084", "IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_OK", [&] {
        IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoDivergenteOk, unidadeDaLinha(linha), envioDasEtiquetas());
    });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_BAD(int linha)
{
    trap("L-0243-00085", "IMPRIMIR_ETIQUETA_PRODUTO_DIVERGENTE_BAD", [&] {
        IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoDivergenteBad, unidadeDaLinha(linha), envioDasEtiquetas());
    });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_IBM_52S(int linha)
{
    // Needs only the service order and the item situation, so it reads the single cell and not the
    // whole unit; a row outside the list passes an empty order.
    trap("L-0243-00086", "IMPRIMIR_ETIQUETA_IBM_52S",
         [&] { IMPRIMIR_ETIQUETA_52S_RMX(celula(unidades_, linha, coluna_unidade::NR_OS), CMBSITITEM->text()); });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_BATERIA(int linha)
{
    // The service order is the only thing handed over, as for the BOD battery label below.
    trap("L-0243-00069", "IMPRIMIR_ETIQUETA_BATERIA",
         [&] { IMPRIMIR_ETIQUETA_BATERIA_RMX(celula(unidades_, linha, coluna_unidade::NR_OS)); });
}

void FATLOG_FRMFATSERV_RMX::IMPRIMIR_ETIQUETA_BATERIA_BOD(int linha)
{
    trap("L-0243-00068", "IMPRIMIR_ETIQUETA_BATERIA_BOD",
         [&] { IMPRIMIR_ETIQUETA_BATERIA_BOD_RMX(celula(unidades_, linha, coluna_unidade::NR_OS)); });
}

void FATLOG_FRMFATSERV_RMX::ETIQUETA_IBM()
{
    trap("L-0243-00081", "ETIQUETA_IBM", [this] {
        EtiquetaFruRmx e;
        // Takes the part number typed on the screen, not one from a unit row, and leaves the other
        // fields at their defaults. This label is not part of the plan IMPRESSAO_ETIQUETA runs.
        e.PN = TXTPN_CLIENTE->text();
        IMPRIMIR_ETIQUETA_FRU_RMX(e);
    });
}

// ---------------------------------------------------------------------------------------------
// The protocol sheets

FolhaEnvioRmx FATLOG_FRMFATSERV_RMX::folhaDoEnvio() const
{
    // Gathers what both protocol sheets share. TIPO_EMB and QTD_VOL are not filled here;
    // DOCIMPR_RMX_RMT adds them itself.
    FolhaEnvioRmx f;
    f.RMX = LBLRMX->text();
    f.DESTINATARIO = legenda(QStringLiteral("LBLDESTINATARIO"));
    f.QTD_IPRNF = LBLQTD_IPRNF->text();
    // The invoice number and date come from the entry fields, not from LBLNR_NFE and LBLDT_NFE,
    // which envio() carries separately.
    f.NR_NFE = TXTNR_NFE->text();
    f.DT_NFE = MSKDT_NFE->text();
    f.TIPO_RMX = legenda(QStringLiteral("LBLTIPO_RMX"));
    f.NR_FISCAL = LBLNR_FISCAL->text();
    f.NR_FAT = LBLNR_FAT->text();
    f.ORDEMCOMPRA = LBLORDEMCOMPRA->text();
    f.StDev = LBLStDev->text();
    f.FC_DT_HR_EM_RMX = legenda(QStringLiteral("LBLFC_DT_HR_EM_RMX"));
    f.TFC = V.SIGLA_TFC;
    f.IDtEMB = LBLIDtEMB->text();
    // the unit rows the grid shows, as the screen keeps them
    f.linhas = unidades_;
    return f;
}

void FATLOG_FRMFATSERV_RMX::RELATORIO_REL_RMX_ENVIO_SERV()
{
    trap("L-0243-00087", "RELATORIO_REL_RMX_ENVIO_SERV",
         [this] { billing::RELATORIO_REL_RMX_ENVIO_SERV(folhaDoEnvio()); });
}

void FATLOG_FRMFATSERV_RMX::DOCIMPR_RMX_RMT()
{
    trap("Y-0085-00045", "DOCIMPR_RMX_RMT", [this] {
        // A local copy, so the packing data added below stay out of the screen and out of the
        // other sheet.
        FolhaEnvioRmx f = folhaDoEnvio();
        // the packing's text and grouped count from the pre-invoice's volume row
        if (const auto nr = regras::inteiro(f.NR_FISCAL)) {
            // Reached only when the pre-invoice number reads as an integer. Otherwise both packing
            // fields keep their defaults and the sheet is printed all the same.
            const EmbalagemRmx e = LER_EMBALAGEM_RMX(*nr);
            f.TIPO_EMB = e.TIPO_EMB;
            f.QTD_VOL = e.QTD_VOL;
        }
        billing::DOCIMPR_RMX_RMT(f);
    });
}

// ---------------------------------------------------------------------------------------------
// The reprint of a shown protocol

void FATLOG_FRMFATSERV_RMX::BTREIMPRIMIR_Click()
{
    trap("Y-0454-00048", "BTREIMPRIMIR_Click", [this] {
        // Hidden before any question opens, so a second click cannot start another reprint while
        // the first waits for an answer.
        BTREIMPRIMIR->hide();
        {
            // The braces end the batch before BTCANCELAR_Click runs, so the printing is closed off
            // while the screen still shows the protocol.
            impressao::LoteImpressao lote;
            // The process on screen decides between labels and sheet; with any other process
            // nothing is printed and the handler goes straight to the cancel.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_ETIQUETAS_RMX) {
                if (mensagem(QStringLiteral(
                                 "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA - "
                                 "APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
                             SIM_NAO, TITULO_ETIQUETA_RMX) == RESP_SIM) {
                    // Selected only after the confirmation, which is why this question, unlike the
                    // one in imprimir(), names no printer.
                    escolherImpressora("ETIQUETA");
                    IMPRESSAO_ETIQUETA();
                    // Shown even if the user declined the battery pass, since IMPRESSAO_ETIQUETA
                    // returns no result.
                    mensagem(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
                }
            } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_PROTOCOLO_RMX) {
                if (mensagem(QStringLiteral(
                                 "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO "
                                 "DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
                             SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO")) ==
                    RESP_SIM) {
                    escolherImpressora("RELATORIO");
                    const QString tipo = LBLIDtRMX->text();
                    // a kind without a sheet prints nothing and reports nothing
                    bool impresso = true;
                    // Client and company protocols share the service sheet and RMX_REMESSA_CTRLEPF
                    // has its own. A stock protocol (RMX_ESTOQUE) matches neither, so impresso
                    // turns false and no success message appears.
                    if (plataforma::Codigo::lido(tipo) == RMX_CLIENTE || plataforma::Codigo::lido(tipo) == RMX_EMPRESA)
                        RELATORIO_REL_RMX_ENVIO_SERV();
                    else if (plataforma::Codigo::lido(tipo) == RMX_REMESSA_CTRLEPF) DOCIMPR_RMX_RMT();
                    else impresso = false;
                    if (impresso) mensagem(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
                }
            }
        }
        // Reached after a print, a refusal or an unmatched process alike, so the screen is put
        // through the same cancel in each case.
        BTCANCELAR_Click();
    });
}

}  // namespace billing
