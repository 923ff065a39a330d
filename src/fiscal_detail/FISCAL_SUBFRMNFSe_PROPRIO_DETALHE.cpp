/*
 * Shows one issued service invoice read-only, keyed by the pre-invoice number that
 * IDENTIFICAR_FORMULARIO copies from the search screen into LBLPR_NFSe. MOSTRAR_DADOS turns that
 * number into a record, writes the record to the labels and loads the billing grid.
 * MOSTRAR_OBJETOS then opens the pages and loads the remaining grids. The labels are the shared
 * state: the loaders take their keys (LBLnFat, LBLNR_FAT, LBLNR_RECEITA) from the screen, so the
 * data step has to run before the page step.
 */
#include "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "codigos.h"
#include "sem_acao.h"
#include "rotulos_nfe.h"

#include "fiscal/grades_nfe.h"
#include "fiscal/grades_nfse.h"
#include "fiscal/nfse_detalhe.h"

#include "services/grades_pagamento.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

const QString NOME = QStringLiteral("DETALHE NFSe PROPRIO");
const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

// Used by the two billing loaders, and only when a number is present but brings no rows. An
// invoice with both numbers filled and both grids empty therefore shows this message twice.
void nadaLocalizado()
{
    mensagem(NADA_LOCALIZADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
}

}  // namespace

FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::FISCAL_SUBFRMNFSe_PROPRIO_DETALHE()
    : TelaDetalheNfse(QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"), {NOME, "T-0467-00000", "T-0467-00"})
{
    // Must come first: BTAJUDA is created in there, and its pointer holds no usable value until
    // then, so attaching a handler earlier would write through it.
    criarControles();
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    // the invoice's printout, XML and PDF belong to the program that issues it
    semAcaoNestaVersao({BTDANFE, BTXML, BTPDF});
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::IDENTIFICAR_FORMULARIO()
{
    trap("T-0467-00", "IDENTIFICAR_FORMULARIO", [this] {
        LBLPRC->setText(PRC_DETALHE_NFE.texto());
        LBLCFS->setText(CFS_NFSE_PROPRIO.texto());
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        LBLPR_NFSe->setText(daBusca("LBLNR_PRNFSe"));
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::LIMPAR_CAMPOS()
{
    // Clears LBLCRS alone. The other labels keep their text until the next record is written over
    // them.
    trap("T-0467-00003", "LIMPAR_CAMPOS", [this] { definirLegenda(QStringLiteral("LBLCRS"), QString()); });
}

// The screen's combos take their texts from the invoice: no list to fill.
void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_COMBO()
{
    trap("T-0467-00004", "CARREGAR_COMBO", [] {});
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::MOSTRAR_BOTOES()
{
    trap("T-0467-00005", "MOSTRAR_BOTOES", [this] {
        // Hides all five first, so the result does not depend on what was visible before. The
        // three document buttons are not shown again here, which matches their having no action on
        // this screen.
        for (Botao* b : {BtSair, BTCANCELAR, BTDANFE, BTXML, BTPDF}) b->hide();
        BtSair->show();
        // Under "INICIAR" only BtSair is left; under "SEL" Cancelar joins it.
        if (!eh(LBLPROCESSO, "INICIAR")) BTCANCELAR->show();
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::MOSTRAR_DADOS()
{
    trap("T-0467-00012", "MOSTRAR_DADOS", [this] {
        // Without a number nothing is read, no message appears and the billing grid is not
        // touched.
        if (LBLPR_NFSe->text().isEmpty()) return;
        if (const auto registro = fiscal::LER_NFSE_PROPRIA(LBLPR_NFSe->text())) {
            // Starts from an empty set of labels, so no caption already on the screen takes part
            // in building the new ones.
            fiscal::RotulosNFe rotulos;
            fiscal::MOSTRAR_REGISTRO_NFSE_PROPRIA(*registro, rotulos);
            escrever(rotulos);
        } else {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO "));
            // "0" is not an empty text, so a later reload passes the empty test above and reads
            // again, with "0" as the number.
            LBLPR_NFSe->setText(QStringLiteral("0"));
        }
        // Has to follow escrever, because the loader takes LBLnFat from the screen and not from
        // the record.
        CARREGAR_GRIDFAT();
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::AJUSTAR_GRIDFAT()
{
    trap("T069020", "AJUSTAR_GRIDFAT", [this] {
        LBLITENSELECIONADOS_fat->hide();
        fiscal::AJUSTAR_GRADE_FATURAMENTO_NFSE(*GRIDFATURAMENTO);
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDFAT()
{
    trap("T069021", "CARREGAR_GRIDFAT", [this] {
        // Runs before the load so that the count label is hidden on each path that ends early; it
        // comes back only when rows were found.
        AJUSTAR_GRIDFAT();
        const QString nFat = texto("LBLnFat");
        const long long linhas = fiscal::CARREGAR_GRADE_FATURAMENTO_NFSE(*GRIDFATURAMENTO, nFat);
        // An invoice without a billing number is no error, so this test comes before the "not
        // found" message.
        if (nFat.isEmpty()) return;
        if (linhas == 0) {
            nadaLocalizado();
            return;
        }
        // Three rows give "Foram selecionados >> 3 Items".
        LBLITENSELECIONADOS_fat->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(linhas));
        LBLITENSELECIONADOS_fat->show();
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::AJUSTAR_GRIDARQRELFAT()
{
    trap("T-0467-00022", "AJUSTAR_GRIDARQRELFAT", [this] { fiscal::AJUSTAR_GRADE_ITENS_FATURADOS(*GRIDRELDADOS); });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDARQRELFAT()
{
    trap("T-0467-00023", "CARREGAR_GRIDARQRELFAT", [this] {
        const QString nrFat = texto("LBLNR_FAT");
        // The width check comes after the load so that it sees the widths the load leaves: 900
        // becomes 1000, while 1500 stays.
        const long long linhas = fiscal::CARREGAR_GRADE_ITENS_FATURADOS(*GRIDRELDADOS, nrFat);
        // "NR FISCAL" needs a little more room at this screen's font
        if (GRIDRELDADOS->ColWidth(19) < 1000) GRIDRELDADOS->setColWidth(19, 1000);
        if (linhas == 0 && !nrFat.isEmpty()) nadaLocalizado();
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::AJUSTAR_GRIDFATURA_NFe()
{
    trap("T-0467-00024", "AJUSTAR_GRIDFATURA_NFe", [this] { fiscal::AJUSTAR_GRADE_FATURAS_RECEITA(*GRIDFATURA); });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDFATURA_NFe()
{
    trap("T-0467-00025", "CARREGAR_GRIDFATURA_NFe",
         [this] { fiscal::CARREGAR_GRADE_FATURAS_RECEITA(*GRIDFATURA, texto("LBLNR_RECEITA"), true); });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::MOSTRAR_OBJETOS()
{
    // Hides everything first, then opens pages for "SEL" only; with another process the tab strip
    // stays with no page to choose. The indexes are the caption positions given in criarControles.
    trap("T-0467-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        ocultar({"FRASTATUS_MERIDANO"});
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        TABFIN->hide();
        // Page 3, "info", is not in this list: its tab is left as it is, and only its frame
        // FRAFINANCEIRO is hidden and shown.
        for (int i : {0, 1, 2}) TABFIN->setTabVisible(i, false);
        TABNOTASERV->hide();
        for (int i : {0, 1}) TABNOTASERV->setTabVisible(i, false);
        ocultar({"FRAPRNFSe", "FRAPRNFSe_NOTAFISCAL", "FRAFATFISCAL", "FRAFATURAMENTO", "FRARECEITA",
                 "FRAOPFI_OPERACAO", "FRAOPFI_PARCELA", "FRAOPFI_VENCTO", "FRACOBRANCA", "FRADETALHE",
                 "FRANOTASERV_NFSe", "FRACONSTRUCAO_CIVIL", "FRANOTASERV_DESCRICAO", "FRANOTASERVICO",
                 "FRAFINANCEIRO"});
        if (!eh(LBLPROCESSO, "SEL")) return;

        mostrar("FRASTATUS_MERIDANO");
        TABGERAL->setTabVisible(0, true);
        TABNOTASERV->show();
        TABNOTASERV->setTabVisible(0, true);
        mostrar("FRANOTASERV_NFSe");
        mostrar("FRACONSTRUCAO_CIVIL");
        TABNOTASERV->setTabVisible(1, true);
        mostrar("FRANOTASERV_DESCRICAO");
        mostrar("FRANOTASERVICO");
        TABNOTASERV->setTab(0);

        TABGERAL->setTabVisible(1, true);
        mostrar("FRAPRNFSe");
        mostrar("FRAPRNFSe_NOTAFISCAL");
        TABGERAL->setTabVisible(2, true);
        mostrar("FRADESTINATARIO");
        TABGERAL->setTabVisible(3, true);
        mostrar("FRADETALHE");
        CARREGAR_GRIDARQRELFAT();
        TABGERAL->setTabVisible(4, true);
        mostrar("FRAFATFISCAL");

        TABGERAL->setTabVisible(5, true);
        TABFIN->show();
        TABFIN->setTabVisible(0, true);
        mostrar("FRAFATURAMENTO");
        TABFIN->setTabVisible(1, true);
        mostrar("FRARECEITA");
        mostrar("FRAOPFI_OPERACAO");
        // an empty count (no invoice loaded) is one instalment
        mostrar(valor(texto("LBLTPAR")) > 1 ? "FRAOPFI_PARCELA" : "FRAOPFI_VENCTO");
        CARREGAR_GRIDFATURA_NFe();
        TABFIN->setTabVisible(2, true);
        mostrar("FRACOBRANCA");
        // Without a receivable number the payment grid is not loaded.
        if (!texto("LBLNR_RECEITA").isEmpty())
            services::CARREGAR_GRADE_PAGAMENTO(*GRIDINFOPag, valor(texto("LBLNR_RECEITA")));
        // The first page is chosen after the pages are opened, here and on TABGERAL, so the user
        // starts at "Faturamento" inside "Nota Fiscal ".
        TABFIN->setTab(0);
        mostrar("FRAFINANCEIRO");
        TABGERAL->setTab(0);
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::BTCANCELAR_Click()
{
    trap("T-0467-00101", "BtCancelar_Click", [this] {
        irPara("INICIAR");
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::BtSair_Click()
{
    trap("T-0467-00102", "BtSair_Click", [this] { Unload(); });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::BTAJUDA_Click()
{
    trap("T-0467-00100", "BTAJUDA_Click", [] { abrirAjuda(); });
}

// The grid lists nothing on this screen; a click on it reads the number on display again.
void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::GRIDDADOS_Click()
{
    trap("T-0467-00012", "GRIDDADOS_Click", [this] {
        irPara("SEL");
    });
}

}  // namespace fiscal_detail
