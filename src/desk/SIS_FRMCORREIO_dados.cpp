// The internal mail's mailbox: its layout, its rows and the message a row opens.

#include "SIS_FRMCORREIO.h"
#include "SIS_FRMCORREIO_comum.h"

#include "comum.h"

#include "correio.h"
#include "pesquisa_razao.h"

#include "processo/linhas.h"
#include "services/grades.h"
#include "services/cep.h"
#include "services/combos.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"
#include "core/correio.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmcorreio;

// ---------------------------------------------------------------------------------------------
// The mailbox

void SIS_FRMCORREIO::AJUSTAR_GRIDCORREIO()
{
    // Brings the mailbox back to its header row alone, with BtImp hidden. mensagens_ is emptied
    // together with the grid because a grid row is turned back into a message by its position.
    trap("S-0111-00026", "AJUSTAR_GRIDCORREIO", [this] {
        BtImp->hide();
        mensagens_.clear();
        GRIDCORREIO->Clear();
        GRIDCORREIO->setCols(8);
        GRIDCORREIO->setRows(1);
        GRIDCORREIO->setFixedRows(1);
        GRIDCORREIO->setFixedCols(0);
        GRIDCORREIO->setRow(0);
        GRIDCORREIO->setCol(0);
        // One entry per column, in column order: the eight entries match setCols(8) above, so a
        // new column needs both changed.
        const services::grade::Coluna colunas[] = {
            {"STATUS", 1200, 4},   {"EMITENTE", 5000, 1}, {"DATA EMISSÃO", 1500, 4}, {"HORA", 1300, 4},
            {"ASSUNTO", 10000, 1}, {"SITUACÃO", 2500, 1}, {"REDATOR", 2500, 1},      {"MSG", 1500, 1}};
        services::grade::disporColunas(*GRIDCORREIO, colunas, false);
        GRIDCORREIO->setCol(0);
        GRIDCORREIO->show();
    });
}

// Loads the mailbox for the current user with the view and order picked. The old rows are dropped
// first, but only when there is something below the header.
void SIS_FRMCORREIO::CARREGAR_GRIDCORREIO()
{
    trap("S-0111-00025", "CARREGAR_GRIDCORREIO", [this] {
        if (GRIDCORREIO->Rows() > 1) AJUSTAR_GRIDCORREIO();
        const QString visao = CMBOPCAO->text();
        mensagens_ = CARREGAR_CAIXA_CORREIO({core::SESSAO().CUS, LBLNR_MSG->text(), visao, CMBORDENAR->text()});
        if (mensagens_.empty()) {
            // the count says what the grid holds now
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> 0 Items"));
            LBLAJUDA->setBackColor(COR_VERMELHO_CLARO);
            // An empty notice leaves the help text as it was; only the colour changes.
            const QString aviso = AVISO_CAIXA_VAZIA(visao);
            if (!aviso.isEmpty()) LBLAJUDA->setText(aviso);
            return;
        }
        processo::escreverLinhas(*GRIDCORREIO, mensagens_);
        GRIDCORREIO->setRow(GRIDCORREIO->Rows() - 1);
        GRIDCORREIO->show();
        BtImp->show();
        LBLITENSELECIONADOS->setText("Foram selecionados >> " + QString::number(mensagens_.size()) + " Items");
        LBLITENSELECIONADOS->show();
        LBLAJUDA->setBackColor(COR_VERDE_CLARO);
        const QString aviso = AVISO_CAIXA_COM_MENSAGENS(visao);
        if (!aviso.isEmpty()) LBLAJUDA->setText(aviso);
        // each row in its priority's colour
        const int atual = GRIDCORREIO->Row();
        // Row 0 is the header, so message i sits on row i + 1: mensagens_[0] colours row 1. The
        // current row is put back after the loop, whatever the colouring does to it.
        for (size_t i = 0; i < mensagens_.size(); ++i)
            processo::colorirLinha(*GRIDCORREIO, static_cast<int>(i) + 1, COR_PRIORIDADE(mensagens_[i].STATUS_MSG));
        GRIDCORREIO->setRow(atual);
        GRIDCORREIO->setCol(0);
    });
}

// Opens the message of the current row: its number and situation go to the labels first, then the
// screen moves to step SEL. LBLNR_MSG is also part of what CARREGAR_GRIDCORREIO sends to its
// query.
void SIS_FRMCORREIO::GRIDCORREIO_DblClick()
{
    trap("S-0111-00031", "GRIDCORREIO_DblClick", [this] {
        if (GRIDCORREIO->Rows() <= 1) return;
        // Gives null when the row has no message behind it, and the double click then does
        // nothing.
        const LinhaCorreio* m = processo::linhaDaGrade(mensagens_, GRIDCORREIO->Row());
        if (!m) return;
        LBLNR_MSG->setText(m->NR_MSG);
        LBLPOSICAO_MSG->setText(m->SITUACAO);
        irPara("SEL");
    });
}

}  // namespace desk
