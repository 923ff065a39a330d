#pragma once
// What the two benches of the service orders (the technician bench and the technical budget
// bench) share as screens: the typed keys in upper case, their action bar, the key filter of their number field, and
// the values of the records a step writes as the screen's controls of the same names hold them (the process history,
// the service record, the technical report).

#include "bancada_registros.h"
#include "service/comum/legendado.h"

#include "processo/TelaProcesso.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <QGroupBox>

#include <initializer_list>
#include <type_traits>

namespace service {

class TelaBancada : public processo::TelaProcesso {
    Q_OBJECT
public:
    using TelaProcesso::TelaProcesso;
    // Every typed character reaches the fields in upper case.
    void Form_KeyPress(int& KeyAscii) override;
    plataforma::ui::Rotulo* LBLFORMULARIO = nullptr;  // the form's caption (hidden)

protected:
    // A text that is the word (an action word, a process text), compared as written.
    static bool eh(const QString& texto, const char* palavra) { return texto == QLatin1String(palavra); }

    struct BotaoBarra {
        plataforma::ui::Botao** membro;  // nullptr: a button no state of the screen shows (created hidden)
        const char* nome;
        const char* legenda;
        const char* dica = nullptr;
    };
    // The action bar along the bottom, in this order: the buttons shown stand side by side and
    // hidden ones take no room. Answers the buttons a state hides and shows (all but help).
    QList<plataforma::ui::Botao*> criarBarra(std::initializer_list<BotaoBarra> botoes);
    // The hidden state labels of every bench (the form code and the process frame's labels), then
    // the screen's own, in this order.
    void criarOcultosDaBancada(std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> proprios);

    // The records of a step as the screen's controls hold them: the history line of the action
    // word (LBLPROCESSO, LBLOS, LBLCCSP, LBLSPS, LBLSTS, LBLCTR, LBLPSE), the service record of a
    // finish (OPTDEFFIXO / OPTDEFINTERMITENTE, TXTDEFEITOENCONTRADO, TXTOBS_CONCLUIR, LBLSTS,
    // LBLCTR, LBLNDF) and the technical report (CHK1 … CHK4, CMBSEMCONSERTO, TXTLAUDO).
    HistoricoOs historicoDaTela() const;
    ServicoOs servicoDaTela(long long minutos) const;
    LaudoOs laudoDaTela(const QString& CODTEC) const;
};

}  // namespace service
