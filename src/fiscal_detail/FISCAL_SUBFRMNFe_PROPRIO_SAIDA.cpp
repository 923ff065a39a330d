/*
 * Presents one issued outgoing NF-e as a tabbed detail screen, with print buttons that work from
 * what the screen already holds. INICIAR_TELA drives it: the caption of LBLPROCESSO is the state,
 * "INICIAR" for a blank screen and "SEL" for a chosen document. In "SEL", MOSTRAR_DADOS first
 * writes the record into the labels and estado_, then MOSTRAR_OBJETOS reads them back to decide
 * which pages to open and which keys to load the grids with, so that order has to be kept. Labels
 * and grids are thus the working data that loaders, click handlers and reports share. The steps of
 * the screen run inside trap, which receives the code and name the step is reported under.
 */
#include "FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "codigos.h"
#include "sem_acao.h"
#include "impressao_nfe.h"
#include "itens_nota.h"
#include "rotulos_nfe.h"

#include "fiscal/grades_nfe.h"
#include "fiscal/nfe_proprio_saida.h"
#include "fiscal/regras_documento.h"
#include "fiscal/relatorio_produtos.h"

#include "processo/linhas.h"

#include "services/grades_nota.h"
#include "services/relatorio.h"
#include "services/grades_pagamento.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

const QString NOME = QStringLiteral("DETALHE NFe PROPRIO-SAIDA");
// Red sits in the low byte here, whereas a Qt QRgb keeps blue there: QColor::fromRgb(255) would
// give blue. That is why the frame itself is painted with QColor(255, 0, 0) and this number is
// only stored in fundoNFe_.
constexpr long long VERMELHO = 255;  // &H000000FF

}  // namespace

// Builds and wires the controls but reads no document; INICIAR_TELA does that later.
FISCAL_SUBFRMNFe_PROPRIO_SAIDA::FISCAL_SUBFRMNFe_PROPRIO_SAIDA()
    : TelaDetalheFiscal(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"), {NOME, "T-0462-000000"})
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA"));
    setFixedSize(px(12000), px(9000));
    // The button pointers have to be valid before the Click assignments below dereference them.
    criarControles();
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTDESTINATARIO->Click = [this] { BTDESTINATARIO_Click(); };
    BTEMITENTE->Click = [this] { BTEMITENTE_Click(); };
    BTDETALHAR->Click = [this] { BTDETALHAR_Click(); };
    BTTRANSPORTE->Click = [this] { BTTRANSPORTE_Click(); };
    BTANULARSEL->Click = [this] { BTANULARSEL_Click(); };
    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    BTRPROD->Click = [this] { BTRPROD_Click(); };
    BTFFD->Click = [this] { BTFFD_Click(); };
    BTFEF->Click = [this] { BTFEF_Click(); };
    // the NF-e is issued, printed and filed by another program: these buttons say so
    semAcaoNestaVersao({BTDANFE, BTXML, BTPDF, BTCTRLES});
}

// Can be run again on an open screen. A caption of "INICIAR" clears the labels and works out the
// state anew, while "SEL" skips that part and shows the document whose number is already in
// LBLNR_FISCAL.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::INICIAR_TELA()
{
    trap("T-0462-000002", "INICIAR_TELA", [this] {
        if (eh(LBLPROCESSO, "INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        CARREGAR_COMBO();
        // without a document number there is nothing to show: the screen stays at its start
        if (eh(LBLPROCESSO, "SEL") && LBLNR_FISCAL->text().isEmpty()) LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        // The caption is tested again because the step above may have just put it back to
        // "INICIAR". MOSTRAR_OBJETOS runs in both states, since it is also what hides the pages of
        // a blank screen.
        if (eh(LBLPROCESSO, "SEL")) MOSTRAR_DADOS();
        MOSTRAR_OBJETOS();
    });
}

// LBLCRS is among the cleared captions, and MOSTRAR_DADOS stops before the party lookup while it
// is empty, so a party code left from before cannot bring up the wrong addressee.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::LIMPAR_CAMPOS()
{
    trap("T-0462-000003", "LIMPAR_CAMPOS", [this] {
        for (const char* n : {"LBLCRS", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLPRNF", "LBLDESTINATARIO", "LBLSERIE"})
            definirLegenda(QString::fromLatin1(n), QString());
    });
}

// Chooses the starting state. When the current form equals the received context there is no
// document to take over and the state stays "INICIAR"; otherwise it becomes "SEL", with document
// type and number copied in through copiarDaBusca.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::IDENTIFICAR_FORMULARIO()
{
    trap("T-0462-000001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLPRC->setText(PRC_DETALHE_NFE.texto());
        if (G_FORM_ATUAL == G_CONTEXTO_RECEBIDO) {
            LBLPROCESSO->setText(QStringLiteral("INICIAR"));
            return;
        }
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        copiarDaBusca("DETALHE NFe-NFe PROPRIA", {"LBLTpNf", "LBLNR_FISCAL"});
        // MOSTRAR_BOTOES compares this caption with the same constant; without it only the exit
        // and BTFFD buttons would appear.
        LBLPSE->setText(PSE_DOCUMENTO.texto());
    });
}

// Hides all seven buttons and then adds them back in stages: exit alone in "INICIAR", BTFFD as
// well in "SEL", and the other five once LBLPSE also holds PSE_DOCUMENTO. A new button belongs in
// the hiding list too, or it would stay visible from an earlier state.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::MOSTRAR_BOTOES()
{
    trap("T-0462-000005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSair, BTDANFE, BTXML, BTPDF, BTRPROD, BTFFD, BTFEF}) b->hide();
        BtSair->show();
        if (!eh(LBLPROCESSO, "SEL")) return;
        BTFFD->show();
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_DOCUMENTO) return;
        // DANFE, XML and PDF are the issuing program's: they show with the document and say so
        for (Botao* b : {BTDANFE, BTXML, BTPDF, BTRPROD, BTFEF}) b->show();
    });
}

// Fills the labels in two stages: the NF-e record, then the party found through LBLIDtRS and
// LBLCRS. If no record is found the first stage is skipped, but the second still runs on the
// captions as they stand.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::MOSTRAR_DADOS()
{
    trap("T-0462-000012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_FISCAL->text().isEmpty()) return;
        fiscal::RotulosNFe rotulos;
        const auto registro = fiscal::LER_NFE_PROPRIO_SAIDA(LBLNR_FISCAL->text());
        if (registro) {
            // the steps that keep a label read its caption as it stands
            rotulos = rotulosAtuais();
            // Besides the captions this fills estado_, whose refnfe later opens the references tab
            // and whose IDtEMB and IDTransp select the volumes.
            fiscal::MOSTRAR_REGISTRO_NFE(*registro, rotulos, estado_);
            // Has to come before LBLCRS is read below, because the party lookup takes its keys
            // from the labels and not from the record.
            escrever(rotulos);
            if (estado_.emissaoDesabilitada) CMBTIPODE_EMISSAONFe->setEnabled(false);
        }
        // the addressee, and the own company as issuer
        const QString crs = texto("LBLCRS");
        // An empty party code ends the step here, so the issuer captions further down are not
        // written either.
        if (crs.isEmpty()) return;
        if (const auto parte = fiscal::LER_PARTE_NFE(texto("LBLIDtRS"), crs)) {
            // A fresh set is used so that only the captions supplied for the party are written and
            // the others keep the record's values.
            fiscal::RotulosNFe p;
            fiscal::MOSTRAR_PARTE_NFE(*parte, p);
            for (auto it = p.cbegin(); it != p.cend(); ++it) definirLegenda(it.key(), it.value());
        }
        definirLegenda(QStringLiteral("LBLTIPO_RS_Emit"), QStringLiteral("EMPRESA"));
        definirLegenda(QStringLiteral("LBLEMITENTE"), core::SESSAO().EMPRESA);
    });
}

// Returns the screen to its blank state before each refresh. The default background is restored
// here because a rejected document may have painted the frame red, and the next one must not
// inherit it.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::ocultarTudo()
{
    MOSTRAR_BOTOES();
    ocultarPaginas(TABGERAL, {TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN});
    fundoNFe_ = fundoNFePadrao_;
    // A widget's palette is read-only in place, so the colour is changed on a copy and then set
    // back.
    QPalette p = molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(fundoNFePadrao_)));
    molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->setPalette(p);
}

// Starts from everything hidden and opens only what the document has. Pages are addressed by
// index, so reordering tabs in the layout means changing the numbers here. In "SEL", pages 0 to 4,
// 7 and 8 open for every document; page 5 needs a billing number, page 6 an industrial return and
// page 9 a late enough status.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::MOSTRAR_OBJETOS()
{
    trap("T-0462-000006", "MOSTRAR_OBJETOS", [this] {
        ocultarTudo();
        if (!eh(LBLPROCESSO, "SEL")) return;
        mostrar("FRASTATUS_MERIDANO");
        TABGERAL->show();

        // page 0: the NF-e, its references and details
        TABGERAL->setTabVisible(0, true);
        TABDADOS->show();
        TABDADOS->setTabVisible(0, true);
        mostrar("FRADADOSNFe_NFe");
        // Either of the two rejection statuses turns the frame red; the number and the palette are
        // changed together so they stay in step.
        if (plataforma::Status::lido(LBLSPS->text()) == SPS_NFE_REJEITADA ||
            plataforma::Status::lido(LBLSPS->text()) == SPS_NFE_REJEITADA_4D) {
            fundoNFe_ = VERMELHO;
            QPalette p = molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->palette();
            p.setColor(QPalette::Window, QColor(255, 0, 0));
            molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->setPalette(p);
        }
        if (estado_.refnfe == QLatin1String("S")) {
            TABDADOS->setTabVisible(1, true);
            mostrar("FRADADOSNFe_REF");
            CARREGAR_GRIDRefDF();
        }
        TABDADOS->setTabVisible(2, true);
        mostrar("FRADADOSNFe_DETALHES");
        // Selected last, so the set opens on its first tab whichever one was showing before the
        // refresh.
        TABDADOS->setTab(0);

        // page 1: pre-invoice, shipment, billing, book entry
        TABGERAL->setTabVisible(1, true);
        TABPRENOTA->show();
        for (int i : {0, 1, 2}) TABPRENOTA->setTabVisible(i, true);
        mostrar("FRAPRENOTA_PRENOTAFISCAL");
        mostrar("FRAPRENOTA_RMX");
        mostrar("FRAPRENOTA_RELFAT");
        // Both an empty caption and "0" mean there is no bill, so the grid is loaded only for a
        // non-zero number.
        if (!texto("LBLNR_FAT").isEmpty() && valor(texto("LBLNR_FAT")) != 0) CARREGAR_GRIDARQRELFAT();
        TABPRENOTA->setTabVisible(3, true);
        mostrar("FRAPRENOTA_ARQLF");
        if (!texto("LBLnAEF").isEmpty()) {
            TABPRENOTA->setTabVisible(4, true);
            mostrar("FRAPRENOTA_ARQSF");
            CARREGAR_GRIDFISCAL_ARQSF();
        }
        TABPRENOTA->setTab(0);

        // page 2: issuer and addressee
        TABGERAL->setTabVisible(2, true);
        mostrar("FRADESTINATARIO");

        // page 3: items
        TABGERAL->setTabVisible(3, true);
        TABPRODUTO->show();
        TABPRODUTO->setTabVisible(0, true);
        mostrar("FRAPRODUTOS_ARQPEDIDO");
        const long long nrFiscal = valor(LBLNR_FISCAL->text());
        // The list is kept as a member because GRIDPEDIDO_Click turns a clicked row back into its
        // item. List and grid must therefore come from the same load.
        itensPedido_ = services::LER_ITENS_NOTA_RMX(nrFiscal);
        // Writing the grid also returns the total quantity, which is shown apart from the number
        // of lines counted below.
        const Decimal qtde = services::ESCREVER_GRADE_ITENS_NOTA_RMX(*GRIDPEDIDO, itensPedido_);
        definirLegenda(QStringLiteral("LBLQTDEITEM"), texto::textoNumero(qtde));
        G_QTDE_LINHAS = 0;
        // Row 0 is the heading and is not counted: with Rows() at 4 the loop runs for 1, 2 and 3
        // and LBLITEM shows 3. A grid with the heading alone gives 0.
        for (G_CONTADOR = 1; G_CONTADOR <= GRIDPEDIDO->Rows() - 1; ++G_CONTADOR) ++G_QTDE_LINHAS;
        definirLegenda(QStringLiteral("LBLITEM"), QString::number(G_QTDE_LINHAS));
        // The relation decides which loader fills GRIDRELDADOS, the grid RELATORIO_RELPROD prints.
        // With any other relation neither loader runs.
        const fiscal::RelacaoProtocolo relacao = fiscal::RELACAO_DO_RMX(texto("LBLIDtRMX"), true);
        if (relacao == fiscal::RelacaoProtocolo::Servico)
            G_AUX_INTEIRO = services::CARREGAR_GRADE_ITENS_RMX(*GRIDRELDADOS, valor(texto("LBLRMX")));
        else if (relacao == fiscal::RelacaoProtocolo::Comercio) CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
        TABPRODUTO->setTabVisible(1, true);
        mostrar("FRAPRODUTOS_RELNOTA");
        // Reuses the global counter for the note's own items; LBLITEM was written from it earlier,
        // so its caption is not affected.
        G_QTDE_LINHAS = carregarItensNota(*GRIDRELNOTA, nrFiscal);
        TABPRODUTO->setTab(0);

        // page 4: tax totals
        TABGERAL->setTabVisible(4, true);
        mostrar("FRAFISCAL");

        // page 5: billing, receivable and payment
        if (texto("LBLnFat").isEmpty()) definirLegenda(QStringLiteral("LBLnFat"), QStringLiteral("0"));
        if (valor(texto("LBLnFat")) != 0) {
            TABGERAL->setTabVisible(5, true);
            TABFIN->show();
            for (int i : {0, 1, 2}) TABFIN->setTabVisible(i, true);
            mostrar("FRAFIN_RECEITA");
            mostrar("FRAFIN_VALORES");
            mostrar("FRAFIN_PAGTO");
            mostrar("FRAOPFI_OPERACAO");
            // Only the exact text "PARCELADO" selects the instalment frame; any other text,
            // including an empty one, selects the due-date frame.
            mostrar(texto("LBLTIPO_OPFI") == QLatin1String("PARCELADO") ? "FRAOPFI_PARCELA" : "FRAOPFI_VENCTO");
            CARREGAR_GRIDPAGAMENTO();
            TABFIN->setTabVisible(3, true);
            mostrar("FRAFIN_DETPAGTO");
            // Payments are looked up by receivable number, so a bill without one keeps the tab but
            // loads nothing into it.
            if (!texto("LBLNR_RECEITA").isEmpty())
                services::CARREGAR_GRADE_PAGAMENTO(*GRIDINFOPag, valor(texto("LBLNR_RECEITA")));
            TABFIN->setTabVisible(4, true);
            mostrar("FRAFIN_OCC_SEL");
            TABFIN->setTab(0);
        }

        // page 6: labour and inputs of an industrial pre-invoice
        if (plataforma::Codigo::lido(texto("LBLPRNF")) == PRNF_RETORNO_INDUSTRIALIZACAO) {
            TABGERAL->setTabVisible(6, true);
            mostrar("FRAINDUSTRIA");
            CARREGAR_GRIDPEDIDO_MAODEOBRA();
            CARREGAR_GRIDPEDIDO_INSUMO();
        }

        // page 7: transport
        TABGERAL->setTabVisible(7, true);
        mostrar("FRAEXIBIR_TRANSPORTE_CTRLS");
        GRIDESPECIEVOL->show();
        EXIBIR_TELA_TRANSPORTE();
        CARREGAR_GRIDESPECIEVOL();

        // page 8: additional data
        TABGERAL->setTabVisible(8, true);
        mostrar("FRADADOSAD");

        // page 9: exit control, from status 572 on
        if (!LBLSPS->text().isEmpty() && valor(LBLSPS->text()) >= SPS_NFE_COM_CONTROLE.valor()) {
            TABGERAL->setTabVisible(9, true);
            mostrar("FRACONTROLE");
        }
        TABGERAL->setTab(0);
    });
}

// Refines page 7 after it has been opened. The collection frame is hidden first because a previous
// document may have shown it. An empty freight mode ends the step, so neither frame is opened;
// otherwise the carrier frame depends on the freight mode and the collection frame on LBLIDtCTRLS,
// independently of each other.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::EXIBIR_TELA_TRANSPORTE()
{
    trap("T-0462-000035", "EXIBIR_TELA_TRANSPORTE", [this] {
        molduras.at(QStringLiteral("FRACOLETA"))->hide();
        definirVisivel(QStringLiteral("LBLTRANSPORTADORA"), true);
        definirVisivel(QStringLiteral("LBLcTP"), true);
        if (texto("LBLMODFRETE").isEmpty()) return;
        if (plataforma::Codigo::lido(texto("LBLMODFRETE")) != MODFRETE_SEM_FRETE)
            molduras.at(QStringLiteral("FRATRANSPORTADORA"))->show();
        if (plataforma::Codigo::lido(texto("LBLIDtCTRLS")) == CTRLS_COLETA)
            molduras.at(QStringLiteral("FRACOLETA"))->show();
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::AJUSTAR_GRIDPAGAMENTO()
{
    trap("T-0462-0017", "AJUSTAR_GRIDPAGAMENTO", [this] { fiscal::AJUSTAR_GRADE_PARCELAS_NFE(*GRIDPAGAMENTO); });
}

// Depends on LBLNR_RECEITA having been written by MOSTRAR_DADOS. The same grid later feeds
// DOCIMPR_FFD_PROPRIO.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDPAGAMENTO()
{
    trap("T-0462-0018", "CARREGAR_GRIDPAGAMENTO",
         [this] { fiscal::CARREGAR_GRADE_PARCELAS_NFE(*GRIDPAGAMENTO, texto("LBLNR_RECEITA")); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO()
{
    trap("T-0462-000024", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO",
         [this] {
             // The second code and name identify the grid's layout step, so it can be reported
             // separately from the loading.
             fiscal::CARREGAR_GRADE_ITENS_COMERCIO(*GRIDRELDADOS, texto("LBLRMX"),
                                                   {"T-0462-000023", "AJUSTAR_GRIDRELDADOS_COMERCIO"});
         });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTRPROD_Click()
{
    // The report is passed as a callback, leaving it to imprimirCopias whether and how often it
    // runs.
    trap("T-0462-000027", "BTRPROD_Click", [this] { imprimirCopias([this] { RELATORIO_RELPROD(); }); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTFFD_Click()
{
    trap("T-0462-000041", "BTRPROD_Click", [this] { imprimirCopias([this] { DOCIMPR_FFD_PROPRIO(); }); });
}

// Prints from the screen and does not read the document again: captions and both grids must
// already be filled. GRIDPAGAMENTO is loaded by MOSTRAR_OBJETOS only when LBLnFat is not zero.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::DOCIMPR_FFD_PROPRIO()
{
    trap("T-0462-000040", "DOCIMPR_FFD_PROPRIO", [this] {
        fiscal::IMPRIMIR_FFD_PROPRIO(rotulosDaTela(*this), core::SESSAO().EMPRESA, *GRIDPAGAMENTO, *GRIDPEDIDO);
    });
}

// The fiscal-book sheet goes to the workstation's report printer (the current printer when the
// workstation has none).
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTFEF_Click()
{
    trap("T-0462-000046", "RELATORIO_LFENTRADA_RAZAO_MATRIZ",
         [this] { imprimirFicha([this] { DOCIMPR_AEF_DETALHADO(); }); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::DOCIMPR_AEF_DETALHADO()
{
    trap("T-0462-000045", "DOCIMPR_AEF_DETALHADO",
         [this] { fiscal::IMPRIMIR_FAEF(rotulosDaTela(*this), core::SESSAO().EMPRESA); });
}

// Sends the rows already in GRIDRELDADOS under a header completed from the labels. The comercio
// flag is worked out from LBLIDtRMX, the same label that chose the grid's loader, so it describes
// the rows being printed.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::RELATORIO_RELPROD()
{
    trap("T-0462-000028", "RELATORIO_RELPROD", [this] {
        fiscal::RelatorioProdutos r = cabecalhoRelatorio(true);
        r.tpNF = LBLTpNf->text();
        r.protocolo = texto("LBLRMX");
        r.comercio = fiscal::RELACAO_DO_RMX(texto("LBLIDtRMX")) == fiscal::RelacaoProtocolo::Comercio;
        fiscal::IMPRIMIR_RELATORIO_PRODUTOS(r, *GRIDRELDADOS);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDARQRELFAT()
{
    // the error log knows this step by its name as stored, with its leading apostrophe
    trap("T-0462-000039", "'CARREGAR_GRIDARQRELFAT", [this] {
        fiscal::CARREGAR_GRADE_ITENS_FATURADOS(*GRIDRELFAT, texto("LBLNR_FAT"),
                                               {"T-0462-000038", "AJUSTAR_GRIDARQRELFAT"});
    });
}

// Reached only when estado_.refnfe is "S"; the lookup itself needs just the document number.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDRefDF()
{
    trap("T-0068-00827", "CARREGAR_GRIDRefDF ", [this] {
        fiscal::CARREGAR_GRADE_REFERENCIAS(*GRIDRefDF, LBLNR_FISCAL->text(), {"T-0068-00826", "AJUSTAR_GRIDRefDF"});
    });
}

// Called only where the document has a fiscal-book period record (LBLnAEF): a document without
// one lists nothing, and never the entries of every document.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDFISCAL_ARQSF()
{
    trap("T-0759-00070", "CARREGAR_GRIDFISCAL_ARQSF",
         [this] { fiscal::CARREGAR_GRADE_LIVRO_FISCAL(*GRIDRELNOTA_ARQSF, LBLNR_FISCAL->text(), LBLTpNf->text()); });
}

// Combines keys from two places, estado_ for packaging and transport and the labels for the RMX
// pair, so it gives the right volumes only after MOSTRAR_DADOS has filled both for this document.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDESPECIEVOL()
{
    trap("D149102", "CARREGAR_GRIDESPECIEVOL", [this] {
        fiscal::VolumesNFe v;
        v.IDtEMB = estado_.IDtEMB;
        v.IDTransp = estado_.IDTransp;
        v.RMX = texto("LBLRMX");
        v.IDtRMX = texto("LBLIDtRMX");
        fiscal::CARREGAR_GRADE_VOLUMES(*GRIDESPECIEVOL, v, {"D149101", "AJUSTAR_GRIDESPECIEVOL"});
    });
}

// Both loaders report under the inputs loader's code and name, as the error log knows them.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDPEDIDO_MAODEOBRA()
{
    trap("Y243065", "CARREGAR_GRIDPEDIDO_INSUMO ",
         [this] { fiscal::CARREGAR_GRADE_MAO_DE_OBRA(*GRIDMAODEOBRA, LBLNR_FISCAL->text()); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDPEDIDO_INSUMO()
{
    trap("Y243065", "CARREGAR_GRIDPEDIDO_INSUMO ",
         [this] { fiscal::CARREGAR_GRADE_INSUMOS(*GRIDINSUMO, LBLNR_FISCAL->text()); });
}

// Copies the clicked item into the selection labels and reveals their frame.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::GRIDPEDIDO_Click()
{
    trap("T-0462-000031", "GRIDPEDIDO_Click  ", [this] {
        const services::ItemNotaRmx* item = processo::linhaDaGrade(itensPedido_, GRIDPEDIDO->Row());
        // A row with no matching item gives null; leaving here keeps the previous selection as it
        // was.
        if (!item) return;
        definirLegenda(QStringLiteral("LBLIDpRNF"), item->IDpRNF);
        definirLegenda(QStringLiteral("LBLITEMSEL"), item->ITEM);
        definirLegenda(QStringLiteral("LBLCODIGOSEL"), item->CODIGO);
        definirLegenda(QStringLiteral("LBLNOMEPRODUTOSEL"), item->NOME_PRODUTO);
        molduras.at(QStringLiteral("FRAPRODUTOSEL"))->show();
    });
}

// Takes back what GRIDPEDIDO_Click displayed, by blanking the three visible captions and hiding
// their frame; the grid and itensPedido_ stay loaded, so another row can be picked at once.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTANULARSEL_Click()
{
    trap("T-0462-000032", "BTANULARSEL_Click   ", [this] {
        for (const char* n : {"LBLITEMSEL", "LBLCODIGOSEL", "LBLNOMEPRODUTOSEL"})
            definirLegenda(QString::fromLatin1(n), QString());
        molduras.at(QStringLiteral("FRAPRODUTOSEL"))->hide();
    });
}

// The item-detail and transport screens these two buttons hand the screen over to are not part
// of this version: the buttons keep their context for them and tell the user.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTDETALHAR_Click()
{
    trap("T-0462-000030", "BTDETALHAR_Click", [this] { detalharItem(LBLFORMULARIO->text()); });
}

// The transport screen belongs to another program: the context is kept for it and the user told.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTTRANSPORTE_Click()
{
    trap("T-0462-000034", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        // Set before the notice, so the context is already in place when the user is told.
        G_CONTEXTO = LBLFORMULARIO->text();
        avisarNaoDisponivel();
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTDESTINATARIO_Click()
{
    // The text is the only thing passed on, and it is what tells this button's request from the
    // issuer's, which goes through the same abrirRazao.
    trap("T-0462-000047", "BTDESTINATARIO_Click ", [] { abrirRazao("DESTINATARIO-NFe PROPRIO-SAIDA"); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTEMITENTE_Click()
{
    trap("T-0462-000048", "BTEMITENTE_Click ", [] { abrirRazao("EMITENTE-NFe PROPRIO-SAIDA"); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BTAJUDA_Click()
{
    trap("T-0462-000100", "BTAJUDA_Click", [] { abrirAjuda(); });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::BtSair_Click()
{
    trap("T-0462-000102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace fiscal_detail
