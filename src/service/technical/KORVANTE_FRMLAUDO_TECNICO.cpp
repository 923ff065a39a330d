/*
 * Adapts the shared order report screen TelaLaudoOs to one form by supplying its captions, its
 * error codes, the tabs of each process, the processes that print and the way days are counted.
 * The base class holds the common flow and calls the overrides here, which keep no state of their
 * own and work on inherited controls and on candidatos_.
 */
#include "KORVANTE_FRMLAUDO_TECNICO.h"

#include "service/comum/linhas_grade.h"
#include "service/codigos.h"

#include "laudo_tecnico.h"
#include "service/comum/legendado.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// The table gives codes by method name for steps that are not overridden here. GRIDDADOS_Click,
// TXTNUMERO_KeyPress and MOSTRAR_DADOS are missing from it because their bodies pass their own
// codes to trap.
KORVANTE_FRMLAUDO_TECNICO::KORVANTE_FRMLAUDO_TECNICO()
    : TelaLaudoOs(QStringLiteral("KORVANTE_FRMLAUDO_TECNICO"), QStringLiteral("LAUDO TÉCNICO"),
                  QStringLiteral("LAUDO TÉCNICO"), CFS_LAUDO.valor(),
                  {
                      {"Form_Load", "K-0274-00000", nullptr},
                      {"IDENTIFICAR_FORMULARIO", "K-0274-00001", nullptr},
                      {"INICIAR_TELA", "K-0274-00002", nullptr},
                      {"LIMPAR_CAMPOS", "K-0274-00003", nullptr},
                      {"CARREGAR_COMBO", "K-0274-00004", nullptr},
                      {"MOSTRAR_BOTOES", "K-0274-00005", nullptr},
                      {"MOSTRAR_OBJETOS", "K-0274-00006", nullptr},
                      {"CMBSEL_Click", "K-0274-00009", nullptr},
                      {"CMBOPCAO_Click", "K-0274-00005", nullptr},
                      {"CONSISTE", "K-0274-00017", nullptr},
                      {"AJUSTAR_GRIDOS", "K-0274-00020", nullptr},
                      {"TXTNUMERO_LostFocus", "K-0274-00022", nullptr},
                      {"CMBOPCAO_KeyPress", "K-0274-00023", nullptr},
                      {"CMBSEL_KeyPress", "K-0274-00024", nullptr},
                      {"RELATORIO_LD_SEMCONSERTO", "K-0274-00032", nullptr},
                      {"BtImp_Click", "K-0274-00004", nullptr},
                      {"BTCANCELAR_Click", "K-0274-00101", nullptr},
                      {"BTCONFIRMAR_Click", "K-0274-00003", nullptr},
                      {"BTSAIR_Click", "K-0274-00102", nullptr},
                  })
{
    // the spreadsheet export of the workflow list, which no step of this screen loads: always hidden
    legendado(criar<Botao>("BTEXCEL", 4320, 8340, 1000, 480), "&Exportar")->hide();
    // The captions use the same ABA_ constants as paginasDoProcesso, so a tab keeps its title
    // whichever process shows it.
    TABGERAL->setTabCaption(ABA_ORDEM, QStringLiteral("Ordem Serviço"));
    TABGERAL->setTabCaption(ABA_INFORMACAO, QStringLiteral("Informação"));
    TABGERAL->setTabCaption(ABA_LAUDO, QStringLiteral("Laudo Técnico"));
}

// Lists the tabs of a process and then names one of them: printing has order and report and names
// the order, information has all three and names the report. Any other process, or a code matching
// neither, gets an empty Paginas.
TelaLaudoOs::Paginas KORVANTE_FRMLAUDO_TECNICO::paginasDoProcesso(const QString& pse) const
{
    if (plataforma::Processo::lido(pse) == PSE_LAUDO_IMPRESSAO) return {{ABA_ORDEM, ABA_LAUDO}, ABA_ORDEM};
    if (plataforma::Processo::lido(pse) == PSE_LAUDO_INFORMACAO)
        return {{ABA_ORDEM, ABA_INFORMACAO, ABA_LAUDO}, ABA_LAUDO, true};
    return {};
}

// Tests the same process as the two-tab case of paginasDoProcesso; a new printing process needs an
// entry in both.
bool KORVANTE_FRMLAUDO_TECNICO::imprimeNoProcesso(const QString& pse) const
{
    return plataforma::Processo::lido(pse) == PSE_LAUDO_IMPRESSAO;
}

void KORVANTE_FRMLAUDO_TECNICO::GRIDDADOS_Click()
{
    trap("K-0274-00010", "GRIDDADOS_Click", [this] {
        // the header row names the columns: a click on it takes no order
        if (GRIDDADOS->MouseRow() < GRIDDADOS->FixedRows()) return;
        // Only the order number is put in LBLOS and no report is loaded here; a row without a
        // candidate behind it leaves the label unchanged.
        if (const LinhaCandidato* unidade = linhas::daLinha(candidatos_, GRIDDADOS->Row()))
            LBLOS->setText(unidade->unidade.NR_OS);
    });
}

// KeyAscii is passed on by reference, so a change made by the filter reaches the caller.
void KORVANTE_FRMLAUDO_TECNICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("K-0274-00029", "TXTNUMERO_KeyPress", [&] { filtrarNumero(KeyAscii); });
}

// The base method mostrarOs does the loading and receives only the day count as a function. The
// function reads G_DATA_HOJE when it is called, not when it is handed over.
void KORVANTE_FRMLAUDO_TECNICO::MOSTRAR_DADOS()
{
    trap("K-0274-00012", "MOSTRAR_DADOS", [this] {
        // days from the entry; a closed order's from its entry invoice, or today without one
        mostrarOs([](const QString& sps, const QString& entrada, const QString& nfe) {
            return DIAS_LAUDO(sps, entrada, nfe, G_DATA_HOJE);
        });
    });
}

}  // namespace service
