#pragma once
// What the two benches of the service orders (the technician bench and the technical budget
// bench) share as screens, on top of the upper-case keys and the action bar of the frame they
// stand on (processo::TelaComBarra): the values of the records a step writes as the screen's
// controls of the same names hold them (the process history, the service record, the technical
// report).

#include "bancada_registros.h"
#include "service/comum/legendado.h"

#include "processo/TelaComBarra.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <QGroupBox>

#include <initializer_list>
#include <type_traits>

namespace service {

class TelaBancada : public processo::TelaComBarra {
    Q_OBJECT
public:
    using TelaComBarra::TelaComBarra;
    plataforma::ui::Rotulo* LBLFORMULARIO = nullptr;  // the form's caption (hidden)

protected:
    // A text that is the word (an action word, a process text), compared as written.
    static bool eh(const QString& texto, const char* palavra) { return texto == QLatin1String(palavra); }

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
    // The same records' parts the screen's fields hold (the defect kind and texts of the service
    // record, the report's marks and texts), for a bench that holds its codes in its state.
    ServicoOs servicoDosCampos(long long minutos) const;
    LaudoOs laudoDosCampos(const QString& NR_OS, const QString& CODTEC) const;
};

}  // namespace service
