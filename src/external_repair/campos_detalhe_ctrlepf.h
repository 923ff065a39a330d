#pragma once
// The detail fields the external-repair query and report screens share: the key filter of a
// number field, the check when a number field is left and the check when a date box is left.
// Each runs inside the screen's error trap under the screen's own code and name.

#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace external_repair {

// A typed document number as the checks take it: one that is no 32-bit number (too many digits,
// text pasted past the key filter) is the number of no document (-1).
long long NUMERO_DOCUMENTO_CTRLEPF(const QString& texto);

// The digits filter of a number field: Backspace and the digits pass, every other key is dropped.
// Answers true for Enter, left untouched for the field's own action.
bool TECLA_NUMERO_CTRLEPF(int& KeyAscii);

// A number field left: nothing while it is empty; a number `existe` accepts runs `atualizar`;
// one it refuses (it has shown its message) puts the focus back when `devolverFoco`, else empties
// the field.
void CONFERIR_NUMERO_CTRLEPF(plataforma::ui::Form& tela, const char* codigo, const char* procedimento,
                             plataforma::ui::CaixaTexto& campo, const std::function<bool(long long)>& existe,
                             bool devolverFoco, const std::function<void()>& atualizar);

// A date box left: a date that is no date gives the validator's message, then
// "POR FAVOR INFORME A DATA CORRETA", and the box is emptied; `atualizar` runs in every case.
void CONFERIR_DATA_CTRLEPF(plataforma::ui::Form& tela, const char* codigo, const char* procedimento,
                           plataforma::ui::MascaraEdicao& caixa, const std::function<void()>& atualizar);

}  // namespace external_repair

namespace external_repair {

// The own outgoing document typed in `campo`, left: when the fiscal book has no such document,
// the lookup's message, then "DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL" and the field is
// emptied. Answers whether the document was found (an empty field is none).
bool CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(plataforma::ui::CaixaTexto& campo);

}  // namespace external_repair

namespace external_repair {

// --- a screen's detail fields as tables: what each key, each field left, each caption label and
// each code combo does, each in the screen's trap under the screen's own code and name; one
// wiring serves the query and the report screen.

// What Enter does in a detail field: the screen's search reset (`atualizar`), the same with the
// key dropped, the search button shown (`pesquisa`), or nothing.
enum class EnterDetalhe { Atualiza, CancelaAtualiza, Pesquisa, Passa };

// A field's key: the digits filter (TECLA_NUMERO_CTRLEPF), or for a serial any key but the comma
// and the full stop; Enter then does `enter`.
struct TeclaDetalheCtrlepf {
    plataforma::ui::Eventos* campo;
    const char* codigo;
    const char* nome;
    EnterDetalhe enter;
    bool serie = false;
};

// What leaving a field runs: a check under its code and name, given the screen's search reset.
struct SaidaDetalheCtrlepf {
    plataforma::ui::Eventos* campo;
    std::function<void(plataforma::ui::Form& tela, const std::function<void()>& atualizar)> conferir;
};
// A document number left (CONFERIR_NUMERO_CTRLEPF): one `existe` refuses goes back to the user
// (`devolverFoco`) or is emptied.
SaidaDetalheCtrlepf SAIDA_NUMERO_CTRLEPF(plataforma::ui::CaixaTexto* campo, const char* codigo, const char* nome,
                                         std::function<bool(long long)> existe, bool devolverFoco);
// The inbound invoice left: a third party's model-55 entry document (SAIDA_NUMERO_CTRLEPF).
SaidaDetalheCtrlepf SAIDA_NOTA_ENTRADA_CTRLEPF(plataforma::ui::CaixaTexto* campo, const char* codigo, const char* nome,
                                               bool devolverFoco);
// A date box left (CONFERIR_DATA_CTRLEPF).
SaidaDetalheCtrlepf SAIDA_DATA_CTRLEPF(plataforma::ui::MascaraEdicao* caixa, const char* codigo, const char* nome);
// The own outgoing document left (CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF).
SaidaDetalheCtrlepf SAIDA_DOCUMENTO_PROPRIO_CTRLEPF(plataforma::ui::CaixaTexto* campo, const char* codigo,
                                                    const char* nome);
// A field the screen checks its own way (`corpo`, in the trap).
SaidaDetalheCtrlepf SAIDA_PROPRIA_CTRLEPF(plataforma::ui::Eventos* campo, const char* codigo, const char* nome,
                                          std::function<void()> corpo);

// A caption label whose click empties its filter's fields, in this order (a label and a text box
// cleared, a combo's text and a date box's mask emptied), and resets the search when `atualiza`.
struct LegendaDetalheCtrlepf {
    plataforma::ui::Rotulo* legenda;
    const char* codigo;
    const char* nome;
    std::vector<QWidget*> campos;
    bool atualiza;
};

// A code combo: the code of the text chosen into its label (0 when the table has no such text),
// then the search reset; nothing while no text is chosen.
struct ComboDetalheCtrlepf {
    plataforma::ui::Combo* combo;
    const char* codigo;
    const char* nome;
    plataforma::ui::Rotulo* rotulo;
    const char* tabela;
    const char* texto;
    const char* coluna;
};

// What the tables' rows call on the screen.
struct AcoesDetalheCtrlepf {
    std::function<void()> atualizar;  // the search reset
    std::function<void()> pesquisa;   // the search offered
};

// The tables' events wired on the screen.
void LIGAR_DETALHES_CTRLEPF(plataforma::ui::Form& tela, const AcoesDetalheCtrlepf& acoes,
                            std::initializer_list<TeclaDetalheCtrlepf> teclas,
                            std::initializer_list<SaidaDetalheCtrlepf> saidas,
                            std::initializer_list<LegendaDetalheCtrlepf> legendas,
                            std::initializer_list<ComboDetalheCtrlepf> combos);
// The same on a query or report screen: its search reset is its ATUALIZAR_PESQUISA, the search is
// offered by showing its BTPESQUISAR.
template <class Tela>
void LIGAR_DETALHES_CTRLEPF(Tela& tela, std::initializer_list<TeclaDetalheCtrlepf> teclas,
                            std::initializer_list<SaidaDetalheCtrlepf> saidas,
                            std::initializer_list<LegendaDetalheCtrlepf> legendas,
                            std::initializer_list<ComboDetalheCtrlepf> combos)
{
    LIGAR_DETALHES_CTRLEPF(tela, {[&tela] { tela.ATUALIZAR_PESQUISA(); }, [&tela] { tela.BTPESQUISAR->show(); }},
                           teclas, saidas, legendas, combos);
}

}  // namespace external_repair
