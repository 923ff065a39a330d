/*
 * Shows one NF-e issued by a third party, read-only, and prints its sheets and product report. The
 * labels are the shared state: IDENTIFICAR_FORMULARIO sets the mode in LBLPROCESSO and copies the
 * document's keys from the search, MOSTRAR_DADOS reads the record by those keys into the labels
 * and estado_, and MOSTRAR_OBJETOS uses both to choose the pages and load the remaining grids.
 * They have to run in that order, since each one relies on texts the previous one left. The print
 * routines take their data from the same labels and grids instead of reading the note again.
 * Screen actions run inside trap, under a code and a name of their own.
 */
#include "FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "codigos.h"
#include "sem_acao.h"
#include "impressao_nfe.h"
#include "itens_nota.h"
#include "rotulos_nfe.h"

#include "dialogs/codigos.h"

#include "fiscal/codigos.h"
#include "fiscal/grades_nfe_terceiro.h"
#include "fiscal/nfe_terceiro.h"
#include "fiscal/regras_documento.h"
#include "fiscal/relatorio_produtos.h"

#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

const QString NOME = QStringLiteral("DETALHE NFe TERCEIRO");

}  // namespace

// The handlers are attached after criarControles because that call sets the button and grid
// pointers; the other way round they would be written through pointers not yet set.
FISCAL_SUBFRMNFe_TERCEIRO::FISCAL_SUBFRMNFe_TERCEIRO()
    : TelaDetalheFiscal(QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"), {NOME, "T-0463-00000", "T-0463-00002"})
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS"));
    setFixedSize(px(12000), px(9000));
    criarControles();
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTPDF->Click = [this] { BTPDF_Click(); };
    BTEMITENTE->Click = [this] { BTEMITENTE_Click(); };
    BTDESTINATARIO->Click = [this] { BTDESTINATARIO_Click(); };
    BTDETALHAR->Click = [this] { BTDETALHAR_Click(); };
    BTANULARSEL->Click = [this] { BTANULARSEL_Click(); };
    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    BTRPROD->Click = [this] { BTRPROD_Click(); };
    BTFEF->Click = [this] { BTFEF_Click(); };
    BTFFD->Click = [this] { BTFFD_Click(); };
    // no action on this screen: the DANFE and the transport detail belong to other programs
    semAcaoNestaVersao({BTDANFE, BTTRANSPORTE});
}

void FISCAL_SUBFRMNFe_TERCEIRO::LIMPAR_CAMPOS()
{
    // Clears just these four labels. LBLNR_FISCAL and LBLIDmDF, the keys MOSTRAR_DADOS reads by,
    // are left as they are.
    trap("T-0463-00003", "LIMPAR_CAMPOS", [this] {
        for (const char* n : {"LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLDESTINATARIO", "LBLSERIE"})
            definirLegenda(QString::fromLatin1(n), QString());
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::IDENTIFICAR_FORMULARIO()
{
    trap("T-0463-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_NFE_TERCEIRO.texto());
        // Starting values for the issuer code and the direction, set before the mode is decided.
        // MOSTRAR_RAZAO works out from these two labels which side of the note the other party is
        // on.
        definirLegenda(QStringLiteral("LBLIDF_EM"), fiscal::EMISSAO_TERCEIROS.texto());
        definirLegenda(QStringLiteral("LBLTpNf"), fiscal::TPNF_SAIDA.texto());
        LBLPRC->setText(PRC_DETALHE_NFE.texto());
        // The context equals the form itself when no other screen opened it. There is then no
        // search to copy from, so the keys stay as they are and MOSTRAR_OBJETOS, finding a mode
        // other than "SEL", leaves the pages hidden.
        if (G_CONTEXTO_RECEBIDO == G_FORM_ATUAL) {
            LBLPROCESSO->setText(QStringLiteral("INICIAR"));
            return;
        }
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        // These two labels are the complete key for LER_NFE_TERCEIRO: document model and fiscal
        // number.
        copiarDaBusca("DETALHE NFe-NFe TERCEIRO", {"LBLNR_FISCAL", "LBLIDmDF"});
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_BOTOES()
{
    trap("T-0463-00005", "MOSTRAR_BOTOES", [this] {
        // Hides the whole set first, so a repeated call in another mode leaves no print button
        // behind. BtSair comes back in both branches, which keeps a way out of the screen.
        for (Botao* b : {BtSair, BTDANFE, BTPDF, BTRPROD, BTFFD, BTFEF}) b->hide();
        if (eh(LBLPROCESSO, "SEL"))
            for (Botao* b : {BtSair, BTDANFE, BTPDF, BTRPROD, BTFFD, BTFEF}) b->show();
        else BtSair->show();
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_DADOS()
{
    trap("T-0463-00012", "MOSTRAR_DADOS", [this] {
        // Without a number there is nothing to look up; labels, party and item grid all stay
        // untouched.
        if (LBLNR_FISCAL->text().isEmpty()) return;
        // If no record is found the labels keep their texts, and the party and the items are still
        // loaded from what the labels hold.
        if (const auto registro = fiscal::LER_NFE_TERCEIRO(LBLIDmDF->text(), LBLNR_FISCAL->text())) {
            // the rules that keep a label read its caption as it stands
            fiscal::RotulosNFe rotulos = rotulosAtuais();
            // Works on a copy of the captions: the rules change the map, and the screen changes
            // when escrever puts the map back. What has no label goes to estado_, which
            // MOSTRAR_OBJETOS and rotulosFolha read later.
            fiscal::MOSTRAR_REGISTRO_NFE_TERCEIRO(*registro, rotulos, estado_);
            escrever(rotulos);
            if (estado_.emissaoDesabilitada) CMBTIPODE_EMISSAONFe->setEnabled(false);
        }
        // Must follow escrever, because the party's type and code are read from LBLIDtRS and
        // LBLCRS.
        MOSTRAR_RAZAO();
        CARREGAR_GRIDPEDIDO();
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDPEDIDO()
{
    trap("T-0463-00020", "CARREGAR_GRIDPEDIDO", [this] {
        const fiscal::ContagemItens c = fiscal::CARREGAR_GRADE_ITENS_TERCEIRO(*GRIDPEDIDO, LBLNR_FISCAL->text());
        // Stored before the test for zero rows, so an empty result also replaces the list of the
        // note shown before and the list keeps matching the grid. The two counters, in contrast,
        // keep their texts when there are no rows.
        itensDaGrade = c.mostrados;
        if (c.linhas == 0) return;
        definirLegenda(QStringLiteral("LBLITEM"), QString::number(c.itens));
        definirLegenda(QStringLiteral("LBLQTDEITEM"), c.quantidade);
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::GRIDPEDIDO_Click()
{
    trap("T-0463-00029", "GRIDPEDIDO_Click  ", [this] { selecionarItemDaLinha(*GRIDPEDIDO); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_RAZAO()
{
    trap("T-0463-00013", "MOSTRAR_RAZAO", [this] {
        const QString crs = texto("LBLCRS");
        // No party code means no lookup and no message, and the company's side is not filled
        // either.
        if (crs.isEmpty()) return;
        const QString idfEm = texto("LBLIDF_EM"), tpNf = texto("LBLTpNf");
        // which side the note's party takes; the own company takes the other
        const fiscal::LadoParte ladoParte = fiscal::LADO_DA_PARTE(idfEm, tpNf);
        // Both can be false, when the two codes give no known side. The party is then read but not
        // shown, and the method ends before it reads the company.
        const bool parteEmite = ladoParte == fiscal::LadoParte::Emitente,
                   parteRecebe = ladoParte == fiscal::LadoParte::Destinatario;
        const auto parte = fiscal::LER_PARTE_NFE(texto("LBLIDtRS"), crs);
        if (!parte) {
            // an unknown party type (a Null type arrives as "0") or no row: no statement without a table
            mensagem(QStringLiteral("NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !"));
        } else if (parteEmite || parteRecebe) {
            fiscal::RotulosNFe p;
            // The reader writes its result under the recipient's label names whatever the side, so
            // it gets a scratch map. For an issuing party the text found under LBLDESTINATARIO is
            // then written to LBLEMITENTE.
            fiscal::MOSTRAR_PARTE_NFE(*parte, p);
            const QString tipo = parteEmite ? QStringLiteral("LBLTIPO_RS_Emit") : QStringLiteral("LBLTIPO_RS_Dest");
            const QString nome = parteEmite ? QStringLiteral("LBLEMITENTE") : QStringLiteral("LBLDESTINATARIO");
            // A party without a type leaves the type label as it was. The name has no such test:
            // if it is missing, value() gives an empty text and the label is blanked.
            if (p.contains(QStringLiteral("LBLTIPO_RS_Dest")))
                definirLegenda(tipo, p.value(QStringLiteral("LBLTIPO_RS_Dest")));
            definirLegenda(nome, p.value(QStringLiteral("LBLDESTINATARIO")));
        }
        // Also reached after the message above: a missing party row does not stop the company's
        // side from being filled when the side is known.
        if (!parteEmite && !parteRecebe) return;
        const auto empresa = fiscal::LER_PARTE_NFE(services::IDTRS_EMPRESA.texto(), G_CRS_EMPRESA);
        // Applies to all three cases below, even the first, which takes the name from the session
        // and not from this row.
        if (!empresa) return;
        // Tested before the party's side, so a note issued by a third party puts the company down
        // as recipient. With the starting values from IDENTIFICAR_FORMULARIO this is the branch
        // taken: type "EMPRESA", name from the session.
        if (plataforma::Codigo::lido(idfEm) == fiscal::EMISSAO_TERCEIROS) {
            definirLegenda(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
            definirLegenda(QStringLiteral("LBLDESTINATARIO"), core::SESSAO().EMPRESA);
        } else if (parteRecebe) {
            definirLegenda(QStringLiteral("LBLTIPO_RS_Emit"), QStringLiteral("EMPRESA"));
            // A null company name leaves the issuer label as it stands instead of blanking it.
            if (!empresa->RAZAO_SOCIAL.ehNulo())
                definirLegenda(QStringLiteral("LBLEMITENTE"), empresa->RAZAO_SOCIAL.texto());
        } else {
            fiscal::RotulosNFe p;
            fiscal::MOSTRAR_PARTE_NFE(*empresa, p);
            definirLegenda(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
            definirLegenda(QStringLiteral("LBLDESTINATARIO"), p.value(QStringLiteral("LBLDESTINATARIO")));
        }
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_OBJETOS()
{
    trap("T-0463-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything is hidden first, so the rest of the method just has to show what applies and
        // a second call starts from the same state.
        ocultarPaginas(TABGERAL, {TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN},
                       {"FRAOPFI_OPERACAO", "FRAOPFI_PARCELA", "FRAOPFI_VENCTO", "FRAFIN_OCF_SEL"});
        if (!eh(LBLPROCESSO, "SEL")) return;
        // Depends on estado_ from MOSTRAR_DADOS. A note with the status SPS_NFE_SEM_PAGINAS gets
        // pages 0, 1 and 2 of TABGERAL, with one tab in TABDADOS and three in TABPRENOTA; other
        // notes also get pages 3, 4, 5, 7 and 8.
        const bool completa = estado_.SPS_NOTA != SPS_NFE_SEM_PAGINAS.valor();

        mostrar("FRASTATUS_MERIDANO");
        TABGERAL->setTabVisible(0, true);
        TABDADOS->show();
        TABDADOS->setTabVisible(0, true);
        mostrar("FRADADOSNFe_NFe");
        if (completa) {
            TABDADOS->setTabVisible(1, true);
            mostrar("FRADADOSNFe_REF");
            TABDADOS->setTabVisible(2, true);
            mostrar("FRACCe_CARTAS");
        }
        TABDADOS->setTab(0);

        TABGERAL->setTabVisible(1, true);
        TABPRENOTA->show();
        for (int i : {0, 1, 2}) TABPRENOTA->setTabVisible(i, true);
        mostrar("FRAPRENOTA_PRENOTAFISCAL");
        mostrar("FRAPRENOTA_RMR");
        mostrar("FRAPRENOTA_RMERC");
        if (completa) {
            for (int i : {3, 4, 5}) TABPRENOTA->setTabVisible(i, true);
            mostrar("FRAPRENOTA_ENTRADAXML");
            mostrar("FRAPRENOTA_ARQLF");
            mostrar("FRAPRENOTA_ARQSF");
        }
        TABPRENOTA->setTab(0);

        TABGERAL->setTabVisible(2, true);
        mostrar("FRADESTINATARIO");

        if (completa) {
            TABGERAL->setTabVisible(3, true);
            TABPRODUTO->show();
            TABPRODUTO->setTabVisible(0, true);
            mostrar("FRAPRODUTOS_ARQPEDIDO");
            // Loaded here, when its page is shown, and not in MOSTRAR_DADOS. RELATORIO_RELPROD
            // prints this same grid.
            CARREGAR_GRIDRELRMR();
            TABPRODUTO->setTabVisible(1, true);
            mostrar("FRAPRODUTOS_RELNOTA");
            // The row count goes into a global, so it holds the result of the last load that wrote
            // it, not a value tied to this grid.
            G_QTDE_LINHAS = carregarItensNota(*GRIDRELNOTA, valor(LBLNR_FISCAL->text()));
            TABPRODUTO->setTab(0);

            TABGERAL->setTabVisible(4, true);
            mostrar("FRAFISCAL");

            // The financial strip and its grids depend on this label. When it is empty TABFIN
            // stays hidden, while page 5 itself is made visible further down.
            if (!texto("LBLnLDesp").isEmpty()) {
                TABGERAL->setTabVisible(5, true);
                TABFIN->show();
                for (int i : {0, 1, 2}) TABFIN->setTabVisible(i, true);
                mostrar("FRAFIN_DESPESA");
                mostrar("FRAFIN_VALORES");
                mostrar("FRAFIN_PAGTO");
                CARREGAR_GRIDPAGAMENTO();
                TABFIN->setTabVisible(3, true);
                mostrar("FRAOPFI_OPERACAO");
                const bool parcelado = texto("LBLTIPO_OPFI") == QLatin1String("PARCELADO");
                // Exactly one of the two frames shows. Any text other than "PARCELADO", an empty
                // one included, selects the due-date frame. The names given to at() must be those
                // of existing frames, as at() adds no entry.
                molduras.at(QStringLiteral("FRAOPFI_PARCELA"))->setVisible(parcelado);
                molduras.at(QStringLiteral("FRAOPFI_VENCTO"))->setVisible(!parcelado);
                TABFIN->setTabVisible(4, true);
                // The same either-or for the purchase orders: the list frame with its grid, or the
                // single-order frame, for which no grid is loaded.
                const bool relacao = estado_.IDbxOCF_NOTA == BAIXA_POR_RELACAO.valor();
                molduras.at(QStringLiteral("FRAFIN_OCF"))->setVisible(relacao);
                molduras.at(QStringLiteral("FRAFIN_OCF_SEL"))->setVisible(!relacao);
                // the order list shown is filled
                if (relacao) CARREGAR_GRIDFIN_OCF_RELACAO();
                TABFIN->setTab(0);
            }
            TABGERAL->setTabVisible(5, true);
            TABGERAL->setTabVisible(7, true);
            mostrar("FRATRANSPORTE");
            TABGERAL->setTabVisible(8, true);
            mostrar("FRADADOSAD");
        }
        // Brings the screen back to the first page, whichever tabs were made visible or selected
        // on the way.
        TABGERAL->setTab(0);
        TABDADOS->setTab(0);
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDRELRMR()
{
    // Keyed by two labels from the record, so it gives the right rows only after MOSTRAR_DADOS has
    // written them.
    trap("D-0144-00029", "CARREGAR_GRIDRELRMR",
         [this] { fiscal::CARREGAR_GRADE_ENVIO_RMR(*GRIDRELDADOS, texto("LBLIDtRMR"), texto("LBLRMR")); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDPAGAMENTO()
{
    trap("F-0247-00019", "CARREGAR_GRIDPAGAMENTO",
         [this] { fiscal::CARREGAR_GRADE_DUPLICATAS_DESPESA(*GRIDPAGAMENTO, texto("LBLNR_DESPESA")); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDFIN_OCF_RELACAO()
{
    trap("T-0039-00119", "CARREGAR_GRIDFIN_OCF_RELACAO",
         [this] { fiscal::CARREGAR_GRADE_OCF_RELACAO(*GRIDOCF, texto("LBLRMR")); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTRPROD_Click()
{
    // The report is passed as a callback: imprimirCopias handles the copies, while
    // RELATORIO_RELPROD builds the report under its own trap code.
    trap("T-0463-00512", "BTRPROD_Click", [this] { imprimirCopias([this] { RELATORIO_RELPROD(); }); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTFFD_Click()
{
    trap("T-0463-00513", "BTFFD_Click ", [this] { imprimirCopias([this] { DOCIMPR_FFD_TERCEIRO(); }); });
}

// The fiscal-book sheet goes to the workstation's report printer (the current printer when the
// workstation has none), once, without a dialog.
void FISCAL_SUBFRMNFe_TERCEIRO::BTFEF_Click()
{
    trap("T-0463-00516", "BTFEF_Click", [this] { imprimirFicha([this] { DOCIMPR_AEF_DETALHADO(); }); });
}

// The sheets read the note's labels, with the fiscal-book period the record left.
fiscal::RotulosNFe FISCAL_SUBFRMNFe_TERCEIRO::rotulosFolha() const
{
    // Built anew at each call, so a sheet shows the labels as they are when it is printed.
    // AAMM_AEF is added by hand because it lives in estado_ and not in a label.
    fiscal::RotulosNFe rotulos = rotulosDaTela(*this);
    rotulos.insert(QStringLiteral("AAMM_AEF"), estado_.AAMM_AEF);
    return rotulos;
}

void FISCAL_SUBFRMNFe_TERCEIRO::DOCIMPR_FFD_TERCEIRO()
{
    // Besides the labels this sheet takes GRIDPEDIDO, so its item lines are those
    // CARREGAR_GRIDPEDIDO last loaded. The fiscal-book sheet below needs the labels alone.
    trap("T-0463-00906", "DOCIMPR_FFD_TERCEIRO",
         [this] { fiscal::IMPRIMIR_FFD_TERCEIRO(rotulosFolha(), core::SESSAO().EMPRESA, *GRIDPEDIDO); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::DOCIMPR_AEF_DETALHADO()
{
    trap("T-0463-00907", "DOCIMPR_AEF_DETALHADO ",
         [this] { fiscal::IMPRIMIR_FAEF_TERCEIRO(rotulosFolha(), core::SESSAO().EMPRESA); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::RELATORIO_RELPROD()
{
    trap("T-0463-00908", "RELATORIO_RELPROD", [this] {
        // Starts from the common heading and then adds what marks a received note: its LBLRMR
        // number as the protocol, and the receipt flag. Both must be set before the print call.
        fiscal::RelatorioProdutos r = cabecalhoRelatorio(false);
        r.protocolo = texto("LBLRMR");
        r.recebimento = true;
        fiscal::IMPRIMIR_RELATORIO_PRODUTOS(r, *GRIDRELDADOS);
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BtSair_Click()
{
    trap("T-0463-00102", "BtSair_Click", [this] { Unload(); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTAJUDA_Click()
{
    trap("T-0463-00100", "BTAJUDA_Click", [] { abrirAjuda(); });
}

// the received note's PDF is its issuer's: not made here
void FISCAL_SUBFRMNFe_TERCEIRO::BTPDF_Click()
{
    trap("T-0463-00514", "BTPDF_Click ", [] { plataforma::ui::avisarNaoDisponivel(); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTEMITENTE_Click()
{
    // Issuer and recipient open through the same call; the context text is what tells the two
    // apart, so its spelling matters.
    trap("T-0545-000048", "BTEMITENTE_Click ", [] { abrirRazao("EMITENTE-NFe TERCEIRO-EMITENTE"); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTDESTINATARIO_Click()
{
    trap("T-0545-000047", "BTDESTINATARIO_Click ", [] { abrirRazao("DESTINATARIO-NFe TERCEIRO-DESTINATARIO"); });
}

// The item-detail screen is not part of this version: the button keeps its context for it and
// tells the user.
void FISCAL_SUBFRMNFe_TERCEIRO::BTDETALHAR_Click()
{
    trap("T-0463-00511", "BTDETALHAR_Click", [this] { detalharItem(LBLFORMULARIO->text()); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTANULARSEL_Click()
{
    // Counterpart of GRIDPEDIDO_Click, which makes the selection this drops.
    trap("T-0463-00030", "BTANULARSEL_Click   ", [this] { anularSelecao(); });
}

}  // namespace fiscal_detail
