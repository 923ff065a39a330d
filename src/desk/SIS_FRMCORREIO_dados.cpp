// The internal mail's mailbox: its layout, its rows and the message a row opens.

#include "SIS_FRMCORREIO.h"
#include "SIS_FRMCORREIO_comum.h"

#include "comum.h"

#include "correio.h"
#include "pesquisa_razao.h"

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
    trap("S-0111-00026", "AJUSTAR_GRIDCORREIO", [this] {
        BtImp->hide();
        GRIDCORREIO->Clear();
        GRIDCORREIO->setCols(8);
        GRIDCORREIO->setRows(1);
        GRIDCORREIO->setFixedRows(1);
        GRIDCORREIO->setFixedCols(0);
        GRIDCORREIO->setRow(0);
        GRIDCORREIO->setCol(0);
        const services::grade::Coluna colunas[] = {
            {"STATUS", 1200, 4},   {"EMITENTE", 5000, 1}, {"DATA EMISSÃO", 1500, 4}, {"HORA", 1300, 4},
            {"ASSUNTO", 10000, 1}, {"SITUACÃO", 2500, 1}, {"REDATOR", 2500, 1},      {"MSG", 1500, 1}};
        services::grade::disporColunas(*GRIDCORREIO, colunas, false);
        GRIDCORREIO->setCol(0);
        GRIDCORREIO->show();
    });
}

void SIS_FRMCORREIO::CARREGAR_GRIDCORREIO()
{
    trap("S-0111-00025", "CARREGAR_GRIDCORREIO", [this] {
        if (GRIDCORREIO->Rows() > 1) AJUSTAR_GRIDCORREIO();
        const QString visao = CMBOPCAO->text();
        const auto linhas = CARREGAR_CAIXA_CORREIO({core::SESSAO().CUS, LBLNR_MSG->text(), visao, CMBORDENAR->text()});
        if (linhas.empty()) {
            // the count says what the grid holds now
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> 0 Items"));
            LBLAJUDA->setBackColor(COR_VERMELHO_CLARO);
            const QString aviso = AVISO_CAIXA_VAZIA(visao);
            if (!aviso.isEmpty()) LBLAJUDA->setText(aviso);
            return;
        }
        GRIDCORREIO->setRows(static_cast<int>(linhas.size()) + 1);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const LinhaCorreio& l = linhas[i];
            const int r = static_cast<int>(i) + 1;
            const QString celulas[] = {l.STATUS_MSG, l.EMITENTE, l.DT_EM,        l.HR_EM,
                                       l.ASSUNTO,    l.SITUACAO, l.NOME_REDATOR, l.NR_MSG};
            for (int c = 0; c < 8; ++c) GRIDCORREIO->setTextMatrix(r, c, celulas[c]);
        }
        GRIDCORREIO->setRow(GRIDCORREIO->Rows() - 1);
        GRIDCORREIO->show();
        LBLITENSELECIONADOS->setText("Foram selecionados >> " + QString::number(linhas.size()) + " Items");
        LBLITENSELECIONADOS->show();
        LBLAJUDA->setBackColor(COR_VERDE_CLARO);
        const QString aviso = AVISO_CAIXA_COM_MENSAGENS(visao);
        if (!aviso.isEmpty()) LBLAJUDA->setText(aviso);
        // each row in its priority's colour
        const int atual = GRIDCORREIO->Row();
        for (int r = 1; r < GRIDCORREIO->Rows(); ++r) {
            const long long cor = COR_PRIORIDADE(GRIDCORREIO->TextMatrix(r, 0));
            GRIDCORREIO->setRow(r);
            for (int c = 0; c < 8; ++c) {
                GRIDCORREIO->setCol(c);
                GRIDCORREIO->setCellBackColor(cor);
            }
        }
        GRIDCORREIO->setRow(atual);
        GRIDCORREIO->setCol(0);
    });
}

void SIS_FRMCORREIO::GRIDCORREIO_DblClick()
{
    trap("S-0111-00031", "GRIDCORREIO_DblClick", [this] {
        if (GRIDCORREIO->Rows() <= 1) return;
        const int r = GRIDCORREIO->Row();
        LBLNR_MSG->setText(GRIDCORREIO->TextMatrix(r, 7));
        LBLPOSICAO_MSG->setText(GRIDCORREIO->TextMatrix(r, 5));
        irPara("SEL");
    });
}

}  // namespace desk
