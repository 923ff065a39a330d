/*
 * Shows one received service invoice read-only, together with the payable it was booked as. The
 * entry number copied from the search into LBLNR_LCDF selects the record, and the record's labels
 * include LBLNR_DESPESA, the key that the duplicate, payment and repair-record loaders read from
 * the screen. MOSTRAR_DADOS must therefore run before MOSTRAR_OBJETOS, which opens the pages and
 * calls those loaders.
 */
#include "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "codigos.h"
#include "sem_acao.h"
#include "rotulos_nfe.h"

#include "fiscal/grades_nfe_terceiro.h"
#include "fiscal/grades_nfse.h"
#include "fiscal/nfse_detalhe.h"

#include "services/grades_pagamento.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

const QString NOME = QStringLiteral("DETALHE NFSe TERCEIRO");

}  // namespace

FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE()
    : TelaDetalheNfse(QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"), {NOME, "T-0468-00000", "T-0468-00002"})
{
    // Creates the grids and looks up the label pointers that the methods use, so it comes before
    // everything else.
    criarControles();
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
    // the invoice's printout, XML and PDF belong to the program that received it
    semAcaoNestaVersao({BTDANFE, BTXML, BTPDF});
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::IDENTIFICAR_FORMULARIO()
{
    trap("T-0468-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_NFSE_TERCEIRO.texto());
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        // Fills the key that MOSTRAR_DADOS tests; if it is empty, no record is read.
        LBLNR_LCDF->setText(daBusca("LBLNR_LCDF"));
    });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::LIMPAR_CAMPOS()
{
    // Clears four labels only; the rest keep their text until another record overwrites them.
    trap("T-0468-00003", "LIMPAR_CAMPOS", [this] {
        for (const char* n : {"LBLCRS", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLSERIE"})
            definirLegenda(QString::fromLatin1(n), QString());
    });
}

// The screen's combos take their texts from the invoice: no list to fill.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_COMBO()
{
    trap("T-0468-00004", "CARREGAR_COMBO", [] {});
}

// Nothing on this screen is typed: nothing to check.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CONSISTE()
{
    // Empties the global G_VER, so no text from an earlier check remains in it.
    trap("T-0468-00007", "CONSISTE", [] { G_VER.clear(); });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::MOSTRAR_BOTOES()
{
    trap("T-0468-00005", "MOSTRAR_BOTOES", [this] {
        BtSair->show();
        for (Botao* b : {BTCANCELAR, BTDANFE, BTXML, BTPDF}) b->hide();
        // Cancelar is hidden with the group and shown again at once, so it is visible whatever
        // LBLPROCESSO holds. The document buttons stay hidden.
        BTCANCELAR->show();
    });
}

// Not found: nothing is shown and nothing said; the labels keep what they held.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::MOSTRAR_DADOS()
{
    trap("T-0468-0012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_LCDF->text().isEmpty()) return;
        const auto registro = fiscal::LER_NFSE_TERCEIRO(LBLNR_LCDF->text());
        if (!registro) return;
        // An empty set: the new labels are built from the record without regard to the captions on
        // display.
        fiscal::RotulosNFe rotulos;
        fiscal::MOSTRAR_REGISTRO_NFSE_TERCEIRO(*registro, rotulos);
        escrever(rotulos);
    });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::AJUSTAR_GRIDDUPLICATA_DESPESA()
{
    trap("T-0468-00031", "AJUSTAR_GRIDDUPLICATA", [this] { fiscal::AJUSTAR_GRADE_DUPLICATAS_DESPESA(*GRIDDUPLICATA); });
}

// The payable's duplicates, with the received NF-e's reader.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_GRIDDUPLICATA_DESPESA()
{
    // Passes the payable number as it stands on the label, empty text included; there is no test
    // for it here.
    trap("T-0468-00032", "CARREGAR_GRIDDUPLICATA",
         [this] { fiscal::CARREGAR_GRADE_DUPLICATAS_DESPESA(*GRIDDUPLICATA, LBLNR_DESPESA->text()); });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_GRIDINFOPag_DESPESA()
{
    trap("T068034", "CARREGAR_GRIDINFOPag",
         [this] { services::CARREGAR_GRADE_PAGAMENTO_DESPESA(*GRIDINFOPag, LBLNR_DESPESA->text()); });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP()
{
    trap("T-0468-00035", "CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP",
         [this] { fiscal::CARREGAR_GRADE_CTRLEPF_DESPESA(*GRIDRELDADOS, LBLNR_DESPESA->text()); });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP()
{
    trap("T-0468-00036", "AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP ",
         [this] { fiscal::AJUSTAR_GRADE_CTRLEPF_DESPESA(*GRIDRELDADOS); });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::MOSTRAR_OBJETOS()
{
    // First brings everything back to hidden, TABGERAL included, so a process other than "SEL"
    // leaves just the buttons. The pages are then opened one by one, with each grid loaded as its
    // page opens.
    trap("T-0468-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        ocultar({"FRASTATUS_MERIDANO"});
        TABGERAL->hide();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        TABFIN_DESPESA->hide();
        for (int i = 0; i < TABFIN_DESPESA->Tabs(); ++i) TABFIN_DESPESA->setTabVisible(i, false);
        ocultar({"FRALANCAMENTO", "FRADESPESA", "FRACOBRANCA"});
        // The grid has its own hide and show although it sits inside FRADESPESA: it reappears only
        // after its rows are loaded.
        GRIDDUPLICATA->hide();
        TABNOTASERV->hide();
        for (int i = 0; i < TABNOTASERV->Tabs(); ++i) TABNOTASERV->setTabVisible(i, false);
        ocultar({"FRANOTASERV_NFSe", "FRANOTASERV_DESCRICAO", "FRANOTASERVICO", "FRADADOSDETALHADO"});
        if (!eh(LBLPROCESSO, "SEL")) return;

        mostrar("FRASTATUS_MERIDANO");
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        TABGERAL->setTabVisible(1, true);
        TABFIN_DESPESA->show();
        TABFIN_DESPESA->setTabVisible(0, true);
        mostrar("FRALANCAMENTO");
        TABFIN_DESPESA->setTabVisible(1, true);
        mostrar("FRADESPESA");
        CARREGAR_GRIDDUPLICATA_DESPESA();
        GRIDDUPLICATA->show();
        TABFIN_DESPESA->setTabVisible(2, true);
        mostrar("FRACOBRANCA");
        CARREGAR_GRIDINFOPag_DESPESA();
        TABGERAL->setTabVisible(2, true);
        CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP();
        // Page 3 is the last one opened; 4 and 5 stay as the loop above left them, hidden.
        TABGERAL->setTabVisible(3, true);
        TABNOTASERV->show();
        for (int i : {0, 1, 2}) TABNOTASERV->setTabVisible(i, true);
        mostrar("FRANOTASERV_NFSe");
        mostrar("FRANOTASERV_DESCRICAO");
        mostrar("FRANOTASERVICO");
        // Puts "Financeiro" in front instead of page 0, so the user lands on the payable; the
        // invoice strip waits at its own first page.
        TABGERAL->setTab(3);
        TABNOTASERV->setTab(0);
    });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::BTCANCELAR_Click()
{
    trap("T-0468-00101", "BtCancelar_Click", [this] {
        irPara("INICIAR");
    });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::BTSAIR_Click()
{
    trap("T-0468-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace fiscal_detail
