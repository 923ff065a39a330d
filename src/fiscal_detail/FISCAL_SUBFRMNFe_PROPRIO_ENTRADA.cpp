/*
 * Shows one own-issue inbound NF-e read-only, with its receipt, items, payable, purchase,
 * transport and printouts. MOSTRAR_DADOS reads the note, writes the labels and fills estado_;
 * MOSTRAR_OBJETOS then decides from those labels and from estado_ which pages open and which grids
 * load. The data step must come first, since most loaders take their key from a label such as
 * LBLNR_FISCAL, LBLRMR or LBLNR_DESPESA. The printouts work from the same labels and grids, so
 * they print what the screen holds at that moment. Several grid methods also share the global row
 * count G_QTDE_LINHAS.
 */
#include "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "codigos.h"
#include "sem_acao.h"
#include "impressao_nfe.h"
#include "itens_nota.h"
#include "rotulos_nfe.h"

#include "fiscal/grades_nfe.h"
#include "fiscal/grades_nfe_terceiro.h"
#include "fiscal/nfe_proprio_entrada.h"
#include "fiscal/regras_documento.h"
#include "fiscal/relatorio_produtos.h"

#include "receiving/itens_rmr.h"

#include "services/grades.h"
#include "services/grades_pagamento.h"
#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

#include <QPalette>

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

const QString NOME = QStringLiteral("DETALHE NFe PROPRIO-ENTRADA");
// Red sits in the low byte here, whereas a QRgb keeps blue there. That is why the palette in
// MOSTRAR_OBJETOS is given QColor(255, 0, 0) and not this value.
constexpr long long VERMELHO = 0x0000FF;    // &H000000FF
constexpr long long EMBALAGEM_LACRADA = 2;  // volumes and seals of the transport group

}  // namespace

FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::FISCAL_SUBFRMNFe_PROPRIO_ENTRADA()
    : TelaDetalheFiscal(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"), {NOME, "T-0056-000000", "T-0056-000002"})
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA"));
    setFixedSize(px(12000), px(9000));
    criarControles();
    // Remembers the frame's normal background before anything can turn it red, so that it can be
    // restored for a note that is not rejected. The frame must exist, hence the place after
    // criarControles. The mask drops the alpha byte: 0xFFF0F0F0 becomes 0xF0F0F0.
    fundoNFePadrao_ =
        molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    BtSair->Click = [this] { BtSair_Click(); };
    BTEMITENTE->Click = [this] { BTEMITENTE_Click(); };
    BTDESTINATARIO->Click = [this] { BTDESTINATARIO_Click(); };
    BTTRANSPORTE->Click = [this] { BTTRANSPORTE_Click(); };
    BTDETALHAR->Click = [this] { BTDETALHAR_Click(); };
    BTANULARSEL->Click = [this] { BTANULARSEL_Click(); };
    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    BTRPROD->Click = [this] { BTRPROD_Click(); };
    BTFFD->Click = [this] { BTFFD_Click(); };
    BTFEF->Click = [this] { BTFEF_Click(); };
    // no action on this screen: help, the DANFE, the PDF and the exit control belong to other programs
    BTAJUDA->Click = [this] { trap("T-0056-000100", "BTAJUDA_Click", [] { abrirAjuda(); }); };
    semAcaoNestaVersao({BTDANFE, BTPDF, BTCTRLES});
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::LIMPAR_CAMPOS()
{
    // Clears these six labels only. This matters to MOSTRAR_DADOS, which starts from the captions
    // on display: what is not cleared here is still there for its rules to read.
    trap("T-0056-000003", "LIMPAR_CAMPOS", [this] {
        for (const char* n : {"LBLCRS", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLPRNF", "LBLDESTINATARIO", "LBLSERIE"})
            definirLegenda(QString::fromLatin1(n), QString());
    });
}

// The emission type's combo takes its text from the note: no list to fill.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_COMBO()
{
    trap("T-0056-000004", "CARREGAR_COMBO", [] {});
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::IDENTIFICAR_FORMULARIO()
{
    trap("T-0056-000001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLPRC->setText(PRC_DETALHE_NFE.texto());
        // When the two globals match, the screen starts in "INICIAR" and leaves at once: no number
        // is copied from the search and LBLPSE is not set. In that state MOSTRAR_BOTOES offers the
        // exit alone and MOSTRAR_OBJETOS opens no page.
        if (G_FORM_ATUAL == G_CONTEXTO_RECEBIDO) {
            LBLPROCESSO->setText(QStringLiteral("INICIAR"));
            return;
        }
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        copiarDaBusca("DETALHE NFe-NFe PROPRIA", {"LBLNR_DF", "LBLTpNf"});
        // MOSTRAR_BOTOES compares this label with the same constant before it shows the DANFE,
        // PDF, product report and BTFEF buttons, so it has to be set before the buttons are laid
        // out.
        LBLPSE->setText(PSE_DOCUMENTO.texto());
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_BOTOES()
{
    trap("T-0056-000005", "MOSTRAR_BOTOES", [this] {
        // Starts with everything hidden, then adds buttons by state: the exit in each state, BTFFD
        // under "SEL", and the other four only if LBLPSE also holds PSE_DOCUMENTO.
        for (Botao* b : {BtSair, BTDANFE, BTPDF, BTRPROD, BTFFD, BTFEF}) b->hide();
        BtSair->show();
        if (!eh(LBLPROCESSO, "SEL")) return;
        BTFFD->show();
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_DOCUMENTO)
            for (Botao* b : {BTDANFE, BTPDF, BTRPROD, BTFEF}) b->show();
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_DADOS()
{
    // Works on a copy of the labels and writes them back once at the end. The note's own rules run
    // first, then the rules for the parties, which can use what the note has just set.
    trap("T-0056-000012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_DF->text().isEmpty()) return;
        // the rules that keep a label read its caption as it stands
        fiscal::RotulosNFe rotulos = rotulosAtuais();
        if (const auto registro = fiscal::LER_NFE_PROPRIO_ENTRADA(LBLNR_DF->text())) {
            fiscal::MOSTRAR_REGISTRO_NFE_PROPRIO_ENTRADA(*registro, rotulos, estado_);
            // The flag only switches the combo off; when it is not set, the combo is left as it
            // is.
            if (estado_.emissaoDesabilitada) CMBTIPODE_EMISSAONFe->setEnabled(false);
        }
        // Runs whether or not the note was found. The party's type and code come from the working
        // copy and not from the screen, because the new values have not been written there yet.
        fiscal::MOSTRAR_PARTES_NFE_PROPRIO_ENTRADA(rotulos.value(QStringLiteral("LBLIDtRS")),
                                                   rotulos.value(QStringLiteral("LBLCRS")), core::SESSAO().EMPRESA,
                                                   rotulos);
        // Must come before the references are loaded: that call takes LBLNR_FISCAL from the
        // screen, and would otherwise use the number shown before this note.
        escrever(rotulos);
        // the references the note carries decide whether their page shows
        M_QTDE_REF = fiscal::CARREGAR_GRADE_REFERENCIAS(*GRIDRefDF, LBLNR_FISCAL->text());
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_OBJETOS()
{
    // Opens the pages in index order from a fully hidden state. Pages 0 to 4, 7 and 8 open for
    // each note under "SEL"; the payable (5), the purchase (6) and the receipt control (9) depend
    // on what the labels hold.
    trap("T-0056-000006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        ocultarPaginas(TABGERAL, {TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN, TABCOMPRA});
        if (!eh(LBLPROCESSO, "SEL")) return;

        mostrar("FRASTATUS_MERIDANO");
        // page 0: the NF-e, red when rejected
        TABGERAL->setTabVisible(0, true);
        TABDADOS->show();
        TABDADOS->setTabVisible(0, true);
        mostrar("FRADADOSNFe_NFe");
        // Two separate statuses count as rejected, and both give the red background.
        const bool rejeitada = plataforma::Status::lido(LBLSPS->text()) == SPS_NFE_REJEITADA ||
                               plataforma::Status::lido(LBLSPS->text()) == SPS_NFE_REJEITADA_4D;
        fundoNFe_ = rejeitada ? VERMELHO : fundoNFePadrao_;
        {
            // The colour is set in both cases, not just for a rejected note; otherwise the red of
            // one note would stay behind on the next.
            QPalette p = molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->palette();
            p.setColor(QPalette::Window,
                       rejeitada ? QColor(255, 0, 0) : QColor::fromRgb(static_cast<QRgb>(fundoNFePadrao_)));
            molduras.at(QStringLiteral("FRADADOSNFe_NFe"))->setPalette(p);
        }
        // The count comes from MOSTRAR_DADOS. With no references, page 1 of TABDADOS stays hidden
        // while page 2 still opens, so the indexes do not shift.
        if (M_QTDE_REF > 0) {
            TABDADOS->setTabVisible(1, true);
            mostrar("FRADADOSNFe_REF");
        }
        TABDADOS->setTabVisible(2, true);
        mostrar("FRADADOSNFe_DETALHES");
        // page "CCe": the note has no correction-letter number to show (LBLnCCe stays empty)
        if (!texto("LBLnCCe").isEmpty()) {
            TABDADOS->setTabVisible(3, true);
            mostrar("FRACCE");
            mostrar("FRACCe_CARTAS");
        }
        TABDADOS->setTab(0);

        // page 1: pre-note, receipt protocol, goods receipt, fiscal book
        TABGERAL->setTabVisible(1, true);
        TABPRENOTA->show();
        for (int i : {0, 1, 2, 3}) TABPRENOTA->setTabVisible(i, true);
        for (const char* f : {"FRAPRENOTA_PRENOTAFISCAL", "FRAPRENOTA_RMR", "FRAPRENOTA_RMERC", "FRAPRENOTA_ARQLF"})
            mostrar(f);
        // Loads the receipt's orders by LBLRMR, independently of the fiscal-book condition that
        // follows.
        CARREGAR_GRIDRMERC_PEDIDO();
        if (!texto("LBLnAEF").isEmpty()) {
            TABPRENOTA->setTabVisible(4, true);
            mostrar("FRAPRENOTA_ARQSF");
            CARREGAR_GRIDFISCAL_ARQSF();
        }
        TABPRENOTA->setTab(0);

        // page 2: issuer and recipient
        TABGERAL->setTabVisible(2, true);
        mostrar("FRADESTINATARIO");

        // page 3: items
        TABGERAL->setTabVisible(3, true);
        TABPRODUTO->show();
        TABPRODUTO->setTabVisible(0, true);
        mostrar("FRAPRODUTOS_ARQPEDIDO");
        CARREGAR_GRIDPEDIDO();
        // Only two relations lead to a call. For any other, GRIDRELDADOS keeps the layout and rows
        // it had.
        const fiscal::RelacaoProtocolo relacao = fiscal::RELACAO_DO_RMERC(texto("LBLIDtRMERC"));
        if (relacao == fiscal::RelacaoProtocolo::Servico) CARREGAR_GRIDRMRRELDADOS_SERVICO();
        else if (relacao == fiscal::RelacaoProtocolo::Aquisicao) CARREGAR_GRIDRMRRELDADOS_AQUISICAO();
        TABPRODUTO->setTabVisible(1, true);
        mostrar("FRAPRODUTOS_RELNOTA");
        // The item count goes to G_QTDE_LINHAS after the layout call above, which sets that global
        // to 0; in the opposite order the count would be lost. Without a fiscal number neither the
        // grid nor the global is changed here.
        if (!LBLNR_FISCAL->text().isEmpty())
            G_QTDE_LINHAS = carregarItensNota(*GRIDRELNOTA, valor(LBLNR_FISCAL->text()));
        TABPRODUTO->setTab(0);

        // page 4: totals
        TABGERAL->setTabVisible(4, true);
        mostrar("FRAFISCAL");

        // page 5: the payable
        if (!texto("LBLnLDesp").isEmpty()) {
            TABGERAL->setTabVisible(5, true);
            TABFIN->show();
            for (int i : {0, 1, 2}) TABFIN->setTabVisible(i, true);
            for (const char* f : {"FRAFIN_DESPESA", "FRAFIN_VALORES", "FRAFIN_PAGTO", "FRAOPFI_OPERACAO"}) mostrar(f);
            // The comparison is with the exact text: "PARCELADO" shows the instalment frame, and
            // anything else, an empty text included, shows the due date.
            mostrar(texto("LBLTIPO_OPFI") == QLatin1String("PARCELADO") ? "FRAOPFI_PARCELA" : "FRAOPFI_VENCTO");
            CARREGAR_GRIDPAGAMENTO();
            TABFIN->setTabVisible(3, true);
            mostrar("FRAFIN_DETPAGTO");
            if (!texto("LBLNR_DESPESA").isEmpty()) CARREGAR_GRIDINFOPag();
            TABFIN->setTabVisible(4, true);
            // The last payable page shows one of two frames. estado_, filled when the note was
            // read, decides: settlement by relation lists the purchase orders in a grid, any other
            // kind shows FRAFIN_OCF_SEL.
            if (estado_.M_IDBXOCF == BAIXA_POR_RELACAO.valor()) {
                CARREGAR_GRIDFIN_OCF_RELACAO();
                mostrar("FRAFIN_OCF");
            } else {
                mostrar("FRAFIN_OCF_SEL");
            }
            TABFIN->setTab(0);
        }

        // page 6: the purchase; a note without one shows "0"
        const QString compra = texto("LBLnCPRA");
        if (!compra.isEmpty() && compra != QLatin1String("0")) {
            TABGERAL->setTabVisible(6, true);
            TABCOMPRA->show();
            TABCOMPRA->setTabVisible(0, true);
            TABCOMPRA->setTabVisible(1, true);
            mostrar("FRACOMPRA_AQUISICAO");
            mostrar("FRACOMPRA_PCFOR");
            CARREGAR_GRIDCOMPRA_PCFOR_RELACAO();
            TABCOMPRA->setTab(0);
        }

        // page 7: transport
        TABGERAL->setTabVisible(7, true);
        MOSTRAR_OBJETO_TRANSPORTE();

        // page 8: additional data
        TABGERAL->setTabVisible(8, true);
        mostrar("FRADADOSAD");

        // page 9: the receipt control, from status 572 on
        if (LBLSPS->text().isEmpty()) LBLSPS->setText(QStringLiteral("0"));
        if (valor(LBLSPS->text()) >= SPS_NFE_COM_CONTROLE.valor()) {
            TABGERAL->setTabVisible(9, true);
            mostrar("FRACONTROLE");
        }
        TABGERAL->setTab(0);
        TABDADOS->setTab(0);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_OBJETO_TRANSPORTE()
{
    // Shows as much as the freight mode calls for. Everything below the main frame is hidden
    // first, so a note without freight does not keep the carrier or volumes of the one before.
    trap("T-0056-000035", "MOSTRAR_OBJETO_TRANSPORTE", [this] {
        mostrar("FRATRANSPORTE");
        for (const char* f : {"FRATRANSPORTADORA", "FRACOLETA"}) molduras.at(QString::fromLatin1(f))->hide();
        rotulo(QStringLiteral("LBLTRANSPORTADORA"))->hide();
        GRIDESPECIEVOL->hide();
        BTTRANSPORTE->hide();
        const QString modalidade = texto("LBLMODFRETE");
        // An empty mode is treated like "no freight": the page stays with its main frame only, and
        // no volumes are read.
        if (modalidade.isEmpty() || plataforma::Codigo::lido(modalidade) == MODFRETE_SEM_FRETE) return;
        mostrar("FRATRANSPORTADORA");
        rotulo(QStringLiteral("LBLTRANSPORTADORA"))->show();
        // The pickup frame is an addition to the carrier's and appears only for the pickup control
        // kind.
        if (plataforma::Codigo::lido(texto("LBLIDtCTRLR")) == CTRLR_COLETA) mostrar("FRACOLETA");
        GRIDESPECIEVOL->show();
        BTTRANSPORTE->show();
        CARREGAR_GRIDESPECIEVOL();
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDESPECIEVOL()
{
    // Chooses the source of the volumes from the packing type stored in estado_. For type 2 the
    // protocol number stays unset and the transport group is the key; for type 1, say, the number
    // in LBLRMR is passed as well.
    trap("D149102", "CARREGAR_GRIDESPECIEVOL", [this] {
        fiscal::VolumesNFe v;
        v.IDtEMB = estado_.M_IDTEMB;
        v.IDTransp = estado_.M_IDTRANSP;
        // packing type 2: the transport group's volumes; otherwise the receipt protocol's items
        if (v.IDtEMB != EMBALAGEM_LACRADA) v.RMR = texto("LBLRMR");
        fiscal::CARREGAR_GRADE_VOLUMES(*GRIDESPECIEVOL, v, {"D149101", "AJUSTAR_GRIDESPECIEVOL"});
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDRMERC_PEDIDO()
{
    // The grid accepts clicks only when it has at least one row; an empty result disables it.
    trap("T-0039-00101", "CARREGAR_GRIDRMERC_PEDIDO",
         [this] { GRIDRMERC->setEnabled(fiscal::CARREGAR_GRADE_RMERC_PEDIDO(*GRIDRMERC, texto("LBLRMR")) > 0); });
}

// Called only where the note has a fiscal-book period record (LBLnAEF): a note without a fiscal
// number lists nothing, and never the entries of every document.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDFISCAL_ARQSF()
{
    trap("T-0759-00070", "CARREGAR_GRIDFISCAL_ARQSF",
         [this] { fiscal::CARREGAR_GRADE_LIVRO_FISCAL(*GRIDRELNOTA_ARQSF, LBLNR_FISCAL->text(), LBLTpNf->text()); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDPEDIDO()
{
    // Lists the note's items on the grid that the selection handler and two printouts read.
    trap("T-0056-00801", "CARREGAR_GRIDPEDIDO", [this] {
        const fiscal::ContagemItensEntrada c =
            fiscal::CARREGAR_GRADE_ITENS_PROPRIO_ENTRADA(*GRIDPEDIDO, LBLNR_FISCAL->text());
        // Stored before the early return, so a note without items also replaces the item list of
        // the note shown before.
        itensDaGrade = c.mostrados;
        // With no rows the two total labels are not rewritten and keep the text they had.
        if (c.linhas == 0) return;
        definirLegenda(QStringLiteral("LBLITEM"), QString::number(c.linhas));
        definirLegenda(QStringLiteral("LBLQTDEITEM"), c.quantidade);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::AJUSTAR_GRIDPAGAMENTO()
{
    trap("F-0247-00022", "AJUSTAR_GRIDPAGAMENTO", [this] { fiscal::AJUSTAR_GRADE_DUPLICATAS_DESPESA(*GRIDPAGAMENTO); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDPAGAMENTO()
{
    // Uses the same duplicate reader and column layout as other payables, keyed by the payable
    // number on the label.
    trap("F-0247-00019", "CARREGAR_GRIDDUPLICATA",
         [this] { fiscal::CARREGAR_GRADE_DUPLICATAS_DESPESA(*GRIDPAGAMENTO, texto("LBLNR_DESPESA")); });
}

// How each live duplicate of the note's payable was paid.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDINFOPag()
{
    trap("T068034", "CARREGAR_GRIDINFOPag",
         [this] { services::CARREGAR_GRADE_PAGAMENTO_DESPESA(*GRIDINFOPag, texto("LBLNR_DESPESA")); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::AJUSTAR_GRIDRELRMR()
{
    // Lays out 14 columns, numbered from 0. RELATORIO_RELPROD picks its data by these positions (3
    // unit, 10 name, 8 part number, 4 control number, 5 serial, 7 situation) and recognises the
    // layout by its width, so a column added, moved or removed here must be matched there.
    trap("D-0144-00028", "AJUSTAR_GRIDRELRMR", [this] {
        using services::grade::ESQUERDA;
        // column 3 holds the service order, or the stock item of a stock protocol
        const char* unidade =
            plataforma::Codigo::lido(texto("LBLIDtRMR")) == IDtRMR_DEVOLUCAO_MERCADORIA ? "IDPROD" : "OS";
        // Not static, unlike the tables of the other layouts: the heading of column 3 depends on
        // the protocol on display and has to be built again on each call.
        const services::grade::Coluna colunas[] = {
            {"ENVIO", 1000, services::grade::CENTRO},
            {"ITEM", 1000, ESQUERDA},
            {"SUBITEM", 1000, ESQUERDA},
            {unidade, 1000, ESQUERDA},
            {"CTRLI", 1000, ESQUERDA},
            {"SERIE", 1500, ESQUERDA},
            {"SETOR", 1000, ESQUERDA},
            {"SIT ITEM", 1500, ESQUERDA},
            {"PARTNUMBER", 1500, ESQUERDA},
            {"CODIGO", 900, ESQUERDA},
            {"DESCRICAO PRODUTO", 4000, ESQUERDA},
            {"OBSERVAÇÃO DO ITEM", 4000, ESQUERDA},
            {"SERIAL CLIENTE", 2000, ESQUERDA},
            {"STATUS DO PROCESSO MERIDANO", 10000, ESQUERDA},
        };
        G_QTDE_LINHAS = 0;
        services::grade::iniciarLayout(*GRIDRELDADOS, static_cast<int>(std::size(colunas)));
        services::grade::disporColunas(*GRIDRELDADOS, colunas, false);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDRELRMR()
{
    // The layout comes first and outside the load's own trap, so the headings are in place even
    // when the load returns early for lack of a protocol number.
    AJUSTAR_GRIDRELRMR();
    trap("D-0144-00029", "CARREGAR_GRIDRELRMR", [this] {
        if (texto("LBLRMR").isEmpty()) return;
        G_QTDE_LINHAS = 0;
        receiving::FiltroItensRmr f;
        f.visao = receiving::FiltroItensRmr::Visao::NOTA;
        f.RMR = texto("LBLRMR");
        f.IDtRMR = texto("LBLIDtRMR");
        const std::vector<QStringList> linhas = services::grade::celulasDasLinhas(receiving::LISTAR_ITENS_RMR(f));
        // No rows is reported to the user here; G_QTDE_LINHAS is already 0 and the grid shows its
        // headings only.
        if (linhas.empty()) {
            mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
            return;
        }
        // the rows under the title, the last one current
        GRIDRELDADOS->escreverLinhas(1, linhas);
        // Row 0 is the title, so three items fill rows 1 to 3 and row 3 becomes the current one;
        // the size of the list is therefore also the index of the last row.
        GRIDRELDADOS->setRow(static_cast<int>(linhas.size()));
        G_QTDE_LINHAS = static_cast<long long>(linhas.size());
    });
}

// The pickup list's columns on the payables grid.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::AJUSTAR_GRIDFISCAL_ERM()
{
    // Lays out 16 pickup columns on GRIDPAGAMENTO, the grid that otherwise holds the payable's
    // duplicates. DOCIMPR_FFD_PROPRIO hands that same grid to its printout, so the duplicates must
    // be loaded again before printing once this layout has been applied.
    trap("T-0056-000013", "AJUSTAR_GRIDFISCAL_ERM", [this] {
        using services::grade::CENTRO;
        using services::grade::ESQUERDA;
        static const services::grade::Coluna colunas[] = {
            {"COLETA", 1000, CENTRO},           {"DATA EMISSAO", 1300, CENTRO},
            {"HORA EMISSAO", 1400, CENTRO},     {"PROTOCOLO COLETA ", 1800, CENTRO},
            {"DATA/HORA COLETA", 1800, CENTRO}, {"RAZAO SOCIAL", 3000, CENTRO},
            {"COD.RAZAO", 1000, CENTRO},        {"TRANSPORTADORA", 2500, CENTRO},
            {"COD.TRANSP", 1300, CENTRO},       {"QTDE VOLUME", 1500, CENTRO},
            {"ESPECIE VOLUME", 1500, CENTRO},   {"PESO", 900, CENTRO},
            {"DIMENSAO", 1100, CENTRO},         {"NR RETIRA", 1500, CENTRO},
            {"DATA RETIRADA", 1200, ESQUERDA},  {"STATUS COLETA", 2500, ESQUERDA},
        };
        G_QTDE_LINHAS = 0;
        services::grade::iniciarLayout(*GRIDPAGAMENTO, static_cast<int>(std::size(colunas)));
        services::grade::disporColunas(*GRIDPAGAMENTO, colunas, false);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDFIN_OCF_RELACAO()
{
    // Keyed by the receipt protocol in LBLRMR, not by the payable, as is the purchase list in the
    // next method.
    trap("T-0039-00119", "CARREGAR_GRIDFIN_OCF_RELACAO",
         [this] { fiscal::CARREGAR_GRADE_OCF_RELACAO(*GRIDOCF, texto("LBLRMR")); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO()
{
    trap("T-0039-00121", "CARREGAR_GRIDCOMPRA_PCFOR_RELACAO",
         [this] { fiscal::CARREGAR_GRADE_PCFOR_RELACAO(*GRIDRELPCFOR, texto("LBLRMR")); });
}

// A service receipt lists no related data on this screen.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDRMRRELDADOS_SERVICO()
{
    trap("T-0056-000042", "CARREGAR_GRIDRMRRELDADOS_SERVICO", [] {});
}

// An acquisition receipt shows the related-data layout without rows.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::CARREGAR_GRIDRMRRELDADOS_AQUISICAO()
{
    trap("T-0056-000043", "CARREGAR_GRIDRMRRELDADOS_AQUISICAO ", [this] { AJUSTAR_GRIDRELDADOS_SERVICO(); });
}

// The related-data layout (8 columns, the heading row alone).
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::AJUSTAR_GRIDRELDADOS_SERVICO()
{
    // With 8 columns and no data rows this layout fails both tests in RELATORIO_RELPROD, so the
    // product report of an acquisition receipt is printed from GRIDPEDIDO.
    trap("T-0056-000044", "AJUSTAR_GRIDRELDADOS_SERVICO", [this] {
        static const services::grade::Coluna colunas[] = {
            {"ITEM", 900, services::grade::CENTRO},          {"idRELRMR", 900, services::grade::ESQUERDA},
            {"CODPROD", 900, services::grade::ESQUERDA},     {"NOME DO PRODUTO", 3500, services::grade::ESQUERDA},
            {"PN CLIENTE", 1400, services::grade::ESQUERDA}, {"NR VDA", 1200, services::grade::CENTRO},
            {"SERIE PECA", 1200, services::grade::CENTRO},   {"CTRLE INTERNO", 1400, services::grade::CENTRO},
        };
        G_QTDE_LINHAS = 0;
        services::grade::iniciarLayout(*GRIDRELDADOS, static_cast<int>(std::size(colunas)), false);
        services::grade::disporColunas(*GRIDRELDADOS, colunas, false);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::GRIDPEDIDO_Click()
{
    // Marks the clicked row's item as the selection; BTANULARSEL undoes it.
    trap("T-0056-000031", "GRIDPEDIDO_Click  ", [this] { selecionarItemDaLinha(*GRIDPEDIDO); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTANULARSEL_Click()
{
    trap("T-0056-000032", "BTANULARSEL_Click   ", [this] { anularSelecao(); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BtSair_Click()
{
    trap("T-0056-000102", "BtSair_Click", [this] { Unload(); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTEMITENTE_Click()
{
    // Opens the same party screen as the recipient's button; the context text is the only thing
    // that tells the two calls apart.
    trap("T-0056-000048", "BTEMITENTE_Click ", [] { abrirRazao("EMITENTE-NFe PROPRIO-ENTRADA"); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTDESTINATARIO_Click()
{
    trap("T-0056-000047", "BTDESTINATARIO_Click ", [] { abrirRazao("DESTINATARIO-NFe PROPRIO-ENTRADA"); });
}

// The transport detail is not part of this version: the button keeps its context for it and
// tells the user.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTTRANSPORTE_Click()
{
    trap("T-0056-000034", "BTTRANSPORTE_Click", [this] {
        G_CONTEXTO = LBLFORMULARIO->text();
        avisarNaoDisponivel();
    });
}

// The item-detail screen is not part of this version: the button keeps its context for it and
// tells the user.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTDETALHAR_Click()
{
    trap("T-0056-000030", "BTDETALHAR_Click", [this] { detalharItem(QStringLiteral("DETALHE NFe PROPRIO-ENTRADA")); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTRPROD_Click()
{
    // Hands the report over as a callable instead of running it, so imprimirCopias controls when
    // it is printed.
    trap("T-0056-000027", "BTRPROD_Click", [this] { imprimirCopias([this] { RELATORIO_RELPROD(); }); });
}

// The report lists the receipt's units when the related-data grid holds them (the receipt
// layout: unit, name, part number, control number, serial and situation), else the note's own
// items (name and customer part number); the header ends with the fiscal number, without a
// protocol line.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::RELATORIO_RELPROD()
{
    trap("T-0056-000028", "RELATORIO_RELPROD", [this] {
        fiscal::RelatorioProdutos r = cabecalhoRelatorio(true);
        r.tpNF = LBLTpNf->text();
        // Both tests are needed: more than one row means there is data under the title, and at
        // least 14 columns means it is the receipt layout and not the 8-column one, where index 10
        // does not exist.
        if (GRIDRELDADOS->Rows() > 1 && GRIDRELDADOS->Cols() >= 14) {
            r.colunas = fiscal::ColunasRelatorioProdutos{3, 10, 8, 4, 5, 7};
            fiscal::IMPRIMIR_RELATORIO_PRODUTOS(r, *GRIDRELDADOS);
        } else {
            // the item's name and its customer part number under "PN CLIENTE"
            r.colunas = fiscal::ColunasRelatorioProdutos{-1, 2, 3, -1, -1, -1};
            fiscal::IMPRIMIR_RELATORIO_PRODUTOS(r, *GRIDPEDIDO);
        }
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTFFD_Click()
{
    trap("T-0056-000041", "BTRPROD_Click", [this] { imprimirCopias([this] { DOCIMPR_FFD_PROPRIO(); }); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::DOCIMPR_FFD_PROPRIO()
{
    // Collects what the labels do not hold: the inbound flag, and the period and CFOP kept in
    // estado_ since the note was read. Both grids are printed as they stand, so MOSTRAR_OBJETOS
    // must have loaded them.
    trap("T-0056-000040", "DOCIMPR_FFD_PROPRIO", [this] {
        fiscal::VarianteFfd v;
        v.entrada = true;
        v.AAMM = estado_.AAMM;
        v.CFOP = estado_.M_CFOP;
        // Passes the address of the counter, so the printing code can move the page number on
        // while it prints. The member outlives the call, which a pointer to it requires.
        v.pagina = &pagina_;
        fiscal::IMPRIMIR_FFD_PROPRIO(rotulosDaTela(*this), core::SESSAO().EMPRESA, *GRIDPAGAMENTO, *GRIDPEDIDO, v);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTFEF_Click()
{
    trap("T-0056-000046", "RELATORIO_LFENTRADA_RAZAO_MATRIZ",
         [this] { imprimirFicha([this] { DOCIMPR_AEF_DETALHADO(); }); });
}

// The sheet reads the issuer identification and the period under the names it prints them by.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::DOCIMPR_AEF_DETALHADO()
{
    trap("T-0056-000045", "DOCIMPR_AEF_DETALHADO", [this] {
        // A local copy of the screen's labels: the two entries added below serve the sheet and do
        // not change what the user sees.
        fiscal::RotulosNFe r = rotulosDaTela(*this);
        r.insert(QStringLiteral("LBLIDENTIFICA_EMITENTE"), texto("LBLIDENTIFICAO_EMISSOR"));
        // Formats the period for reading: 2503 becomes 25/03. Before "::" the name means the
        // namespace, although the class also has a texto method.
        r.insert(QStringLiteral("LBLAAMM"), texto::formatarTexto(estado_.AAMM, QStringLiteral("##/##")));
        // Here the counter is advanced before printing and passed by value: from 0 the sheet gets
        // page 1, the next one 2. It is the same counter the FFD printout uses.
        ++pagina_;
        fiscal::IMPRIMIR_FAEF(r, core::SESSAO().EMPRESA, pagina_);
    });
}

}  // namespace fiscal_detail
