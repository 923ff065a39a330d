#include "controles.h"

#include <QMouseEvent>

namespace plataforma::ui {

namespace {
void disparar(const std::function<void()>& f)
{
    if (f) fronteira(f);
}
}  // namespace

Rotulo::Rotulo(QWidget* pai) : QLabel(pai) {}

void Rotulo::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) disparar(Click);
}

CaixaTexto::CaixaTexto(QWidget* pai) : QLineEdit(pai)
{
    connect(this, &QLineEdit::textChanged, this, [this] { disparar(Change); });
}

Combo::Combo(QWidget* pai, bool editavel) : QComboBox(pai)
{
    setEditable(editavel);
    setInsertPolicy(QComboBox::NoInsert);
    // activated: only the user's choice of an item, never a change made by code
    connect(this, &QComboBox::activated, this, [this] { disparar(Click); });
    connect(this, &QComboBox::editTextChanged, this, [this] { disparar(Change); });
}

void Combo::AddItem(const QString& texto, long long dado)
{
    addItem(texto, QVariant(dado));
}

long long Combo::ItemData(int indice) const
{
    return itemData(indice).toLongLong();
}

void Combo::setTextValue(const QString& t)
{
    if (isEditable()) {
        setEditText(t);
        return;
    }
    setCurrentIndex(findText(t, Qt::MatchExactly));
}

Botao::Botao(QWidget* pai) : QPushButton(pai)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { disparar(Click); });
}

Opcao::Opcao(QWidget* pai) : QRadioButton(pai)
{
    connect(this, &QRadioButton::toggled, this, [this](bool v) {
        if (v) disparar(Click);
    });
}

Marcador::Marcador(QWidget* pai) : QCheckBox(pai)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { disparar(Click); });
}

Temporizador::Temporizador(QObject* pai) : QObject(pai)
{
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Temporizador::tick()
{
    if (emTick_ || !Timer) return;
    emTick_ = true;
    fronteira(Timer);
    emTick_ = false;
}

}  // namespace plataforma::ui
