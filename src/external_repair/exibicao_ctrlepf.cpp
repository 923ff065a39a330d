/*
 * Fills the external-repair screens by control name from labels read elsewhere, colours the item
 * situation, works out the delivery date from the chosen term and lists a dispatch's contents in a
 * grid. The label routines share escreverRotulos, so screens with different sets of controls can
 * use them.
 */
#include "exibicao_ctrlepf.h"
#include "rotulos_ctrlepf.h"
#include "codigos.h"

#include "ctrlepf.h"

#include "platform/regras.h"
#include "platform/texto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "services/grades.h"
#include "services/interno.h"
#include "service/orders/busca_os.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

// Writes the labels a procedure answers into the screen's controls of those names, in their order;
// a control the screen lacks is left out.
void escreverRotulos(Form& tela, const RotulosCtrlepf& rotulos)
{
    for (const auto& [nome, valor] : rotulos.valores)
        if (tela.temControle(nome)) tela.definirLegenda(nome, valor);
}

}  // namespace

bool EXIBIR_OS_CTRLEPF(Form& tela, long long NR_OS)
{
    const auto rotulos = ROTULOS_OS_CTRLEPF(NR_OS);
    // Tested before a control is touched, so a missing order leaves the screen as it was.
    if (!rotulos) {
        service::RECUSAR_OS_AUSENTE();
        return false;
    }
    escreverRotulos(tela, *rotulos);
    // Read back from the screen, so it must come after escreverRotulos. The screen needs this
    // control, since it is used without the temControle test.
    auto* situacao = tela.controleComo<Rotulo>(QStringLiteral("LBLSITITEM"));
    const bool divergente = situacao->text() == QLatin1String("DIVERGENTE");
    // Another text keeps whatever colour the label already had.
    if (divergente) situacao->setBackColor(0xFF);
    else if (situacao->text() == QLatin1String("OK")) situacao->setBackColor(0xC0FFC0);
    // Set on each call, so the correct part number shown for one order is hidden again when the
    // next is not divergent.
    tela.definirVisivel(QStringLiteral("LBLMOSTRARPNCORRETO"), divergente);
    tela.definirVisivel(QStringLiteral("LBLPNCORRETO"), divergente);
    return true;
}

void EXIBIR_REGISTRO_CTRLEPF(Form& tela, long long NR_OS, const QString& DIAS)
{
    if (const auto rotulos = ROTULOS_REGISTRO_CTRLEPF(NR_OS, DIAS)) escreverRotulos(tela, *rotulos);
}

void EXIBIR_ENVIO_CTRLEPF(Form& tela, long long NR_ENVIO)
{
    if (const auto rotulos = ROTULOS_ENVIO_CTRLEPF(NR_ENVIO)) escreverRotulos(tela, *rotulos);
}

void ESCOLHER_PRAZO_CTRLEPF(Form& tela)
{
    const QString prazo = tela.legenda(QStringLiteral("CMBPRAZO"));
    if (prazo.isEmpty()) return;
    auto* vencimento = tela.controleComo<MascaraEdicao>(QStringLiteral("MSKDTPRAZO"));
    const QDate hoje = plataforma::regras::hoje();
    const long long dias = prazo == QLatin1String("IMEDIATO") ? 0 : DIAS_DO_PRAZO(prazo);
    // "IMEDIATO" counts as 0 days for the date but is stored as PRAZO_IMEDIATO, so today's date
    // goes with 999. A term of 10 days shows 10 and today plus 10; another term that came to 0
    // days would show 0.
    tela.definirLegenda(QStringLiteral("LBLPrzE"), dias == 0 && prazo == QLatin1String("IMEDIATO")
                                                       ? PRAZO_IMEDIATO.texto()
                                                       : QString::number(dias));
    vencimento->setTextValue(hoje.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
    // The date follows from the term, so it is closed to typing.
    vencimento->setEnabled(false);
}

int CARREGAR_GRID_ENVIO_DETALHE(Form& tela, long long NR_ENVIO)
{
    auto* grade = tela.controleComo<Grade>(QStringLiteral("GRIDRELENVIO"));
    static const services::grade::Coluna colunas[] = {
        {"ITEM", 900, 4},          {"CTRLEPF", 1000, 4}, {"NR CTRLEPF", 1200, 4},
        {"RAZAO SOCIAL", 5000, 1}, {"OS", 900, 4},       {"PN CLIENTE", 2000, 4},
        {"CODIGO", 800, 4},        {"PRODUTO", 5000, 1}, {"CTRL INTERNO", 1500, 4},
        {"SERIE PEÇA", 1500, 4},
    };
    services::grade::refazerCabecalhos(*grade, colunas);
    int linha = 0;
    for (const QStringList& l : LINHAS_ENVIO_DETALHE(NR_ENVIO)) {
        ++linha;
        // Row 0 holds the captions, so item 1 needs two rows; the grid has to grow before its
        // cells are written.
        grade->setRows(linha + 1);
        grade->setTextMatrix(linha, 0, QString::number(linha));
        // Column 0 is the counter, so l[0] lands under CTRLEPF and l[8] under SERIE PEÇA. Each
        // line must bring at least nine texts in the order of the columns above.
        for (int c = 0; c < 9; ++c) grade->setTextMatrix(linha, c + 1, l[c]);
    }
    return linha;
}

}  // namespace external_repair
