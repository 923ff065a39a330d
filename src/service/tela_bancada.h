#pragma once
// What the two benches of the service orders (the technician bench and the technical budget
// bench) share as screens: the typed keys in upper case, their hidden state labels and their
// action bar, the key filter of their number field, and the values of the records a step writes
// as the screen's controls of the same names hold them (the process history, the service record,
// the technical report).

#include "bancada_registros.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <QGroupBox>

#include <initializer_list>
#include <type_traits>

namespace service {

class TelaBancada : public plataforma::ui::Form {
    Q_OBJECT
public:
    using Form::Form;
    // Every typed character reaches the fields in upper case.
    void Form_KeyPress(int& KeyAscii) override;

protected:
    struct Oculto {
        plataforma::ui::Rotulo** membro;
        const char* nome;
    };
    void criarOcultos(std::initializer_list<Oculto> rotulos);

    struct BotaoBarra {
        plataforma::ui::Botao** membro;  // nullptr: a button no state of the screen shows (created hidden)
        const char* nome;
        const char* legenda;
        const char* dica = nullptr;
    };
    // The action bar along the bottom, in this order: the buttons shown stand side by side and
    // hidden ones take no room. Answers the buttons a state hides and shows (all but help).
    QList<plataforma::ui::Botao*> criarBarra(std::initializer_list<BotaoBarra> botoes);

    // The key filter of the number field, for every key but Enter: Backspace resets the count of
    // "P" letters; comma and full stop are dropped; digits go through; a "P" is counted and goes
    // through in front of an internal control number (the first since Backspace) and in a serial
    // (a scanned serial may carry it); any other key only in a serial.
    static void filtrarTeclaNumero(int& KeyAscii, int& CONTADOR_P, bool serie, bool controleInterno);

    // The records of a step as the screen's controls hold them: the history line of the action
    // word (LBLPROCESSO, LBLOS, LBLCCSP, LBLSPS, LBLSTS, LBLCTR, LBLPSE), the service record of a
    // finish (OPTDEFFIXO / OPTDEFINTERMITENTE, TXTDEFEITOENCONTRADO, TXTOBS_CONCLUIR, LBLSTS,
    // LBLCTR, LBLNDF) and the technical report (CHK1 … CHK4, CMBSEMCONSERTO, TXTLAUDO).
    HistoricoOs historicoDaTela() const;
    ServicoOs servicoDaTela(long long minutos) const;
    LaudoOs laudoDaTela(const QString& CODTEC) const;
};

// A control created with its caption (a frame's title).
template <class T> T* legendado(T* controle, const char* legenda)
{
    if constexpr (std::is_base_of_v<QGroupBox, T>) controle->setTitle(QString::fromUtf8(legenda));
    else controle->setText(QString::fromUtf8(legenda));
    return controle;
}

}  // namespace service
