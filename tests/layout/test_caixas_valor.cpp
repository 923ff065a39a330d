// The money boxes of the program, found by walking every screen the forms registry builds: a text
// box is a money box when leaving it reads what it holds as an amount (the platform's readings of
// typed text, platform/regras.h, tell the walk what they read). Every money box reads it by its
// column, so that an amount the column cannot hold or a sign is refused where it is typed, with
// the box's message and the text left as typed, while an amount the column holds passes.

#include "areas.h"

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/ui.h"

#include <QApplication>

#include <iostream>
#include <set>

using namespace plataforma;
using namespace plataforma::ui;
namespace regras = plataforma::regras;

namespace {

// The careful user's answers, each box's text kept.
class RespostasAnotadas : public ProvedorMensagens {
public:
    int mostrar(const CaixaMensagem& c) override
    {
        textos << c.texto;
        switch (c.botoes()) {
            case SIM_NAO:
                return RESP_NAO;
            case OK_CANCELAR:
                return RESP_CANCELAR;
            default:
                return RESP_OK;
        }
    }
    QStringList textos;
};

// The message of a money box that holds no amount its column takes: the shared one, or the
// registers' own naming the field.
bool mensagemDeValor(const QString& texto)
{
    return texto == regras::VALOR_INVALIDO || (texto.startsWith(QStringLiteral("O VALOR INFORMADO NO CAMPO ")) &&
                                               texto.endsWith(QStringLiteral(" NÃO E UM NUMERO VALIDO")));
}

class CaixasDeValor : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        ui::definirProvedorMensagens(&respostas_);
    }
    void TearDown() override
    {
        regras::definirObservadorLeituras(nullptr);
        suporte::Teste::TearDown();
    }

    // The screen as the registry builds it for the demo user; nullptr when it does not load
    // without its opener.
    Form* carregar(const QString& nome)
    {
        Registro::descarregarTudo();
        resetarGlobais();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("DEMO01"));
        try {
            Form* t = &Registro::telaPorNome(nome);
            ui::relancarPendente();
            return t->carregada() ? t : nullptr;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // What leaving a box that holds `texto` did: the readings of the text it held (as pasted,
    // or as the box shows it after), the messages shown, and the text it holds after.
    struct Saida {
        std::set<regras::Leitura> leituras;
        QStringList mensagens;
        QString depois;
        bool erro = false;
    };
    Saida sair(Form& t, CaixaTexto* caixa, const QString& texto)
    {
        Saida s;
        const QString antes = caixa->text();
        t.moverFoco(nullptr);
        ui::relancarPendente();
        caixa->setText(texto);
        const QString colado = caixa->text();  // a box that holds fewer characters keeps what fits
        std::vector<std::pair<regras::Leitura, QString>> lidas;
        regras::definirObservadorLeituras(
            [&](regras::Leitura l, const QString& lido) { lidas.emplace_back(l, lido.trimmed()); });
        respostas_.textos.clear();
        t.moverFoco(caixa);
        try {
            t.moverFoco(nullptr);
            ui::relancarPendente();
        } catch (const std::exception&) {
            s.erro = true;
        }
        regras::definirObservadorLeituras(nullptr);
        s.depois = caixa->text();
        s.mensagens = respostas_.textos;
        for (const auto& [l, lido] : lidas)
            if (!lido.isEmpty() && (lido == colado.trimmed() || lido == s.depois.trimmed())) s.leituras.insert(l);
        // the box as it was, left without a word
        caixa->setText(antes);
        t.moverFoco(nullptr);
        try {
            ui::relancarPendente();
        } catch (const std::exception&) {
        }
        respostas_.textos.clear();
        return s;
    }

    RespostasAnotadas respostas_;
};

TEST_F(CaixasDeValor, EveryMoneyBoxRefusesWhereItIsTypedAnAmountItsColumnCannotHold)
{
    // An amount every money column of the program holds finds the money boxes; each then meets
    // the cases, refused or taken where it is typed.
    const QString AMOSTRA = QStringLiteral("1.234,50");
    struct Caso {
        const char* texto;
        bool aceito;
    };
    const Caso casos[] = {
        {"1.234,50", true},
        {"7", true},
        {"99999999999999999999", false},  // twenty nines: beyond a DECIMAL(19,4)
        {"-5", false},                     // a pasted sign
        {"12.5", false},                   // another shape, never read by its digits
        {"1e3", false},
    };

    QStringList achadas, foraDaRegra, falhas;
    for (const char* area : layout::AREAS) {
        for (const QString& nome : layout::telasDaArea(QString::fromLatin1(area))) {
            Form* t = carregar(nome);
            if (!t) continue;
            QStringList caixas;
            for (auto* c : t->findChildren<CaixaTexto*>())
                if (c->LostFocus && !c->objectName().isEmpty()) caixas << c->objectName();
            caixas.removeDuplicates();
            for (const QString& nomeCaixa : caixas) {
                auto* caixa = t->findChild<CaixaTexto*>(nomeCaixa);
                if (!caixa) continue;
                const Saida amostra = sair(*t, caixa, AMOSTRA);
                if (amostra.leituras.empty()) continue;  // leaving it reads no amount: no money box
                const QString quem = nome + QLatin1Char('.') + nomeCaixa;
                achadas << quem;
                if (!amostra.leituras.count(regras::Leitura::Valor)) {
                    foraDaRegra << quem;
                    continue;
                }
                for (const Caso& c : casos) {
                    const QString texto = QString::fromLatin1(c.texto);
                    const Saida s = sair(*t, caixa, texto);
                    bool recusado = false;
                    for (const QString& m : s.mensagens) recusado = recusado || mensagemDeValor(m);
                    if (s.erro) falhas << quem + QStringLiteral(" \"") + texto + QStringLiteral("\": an error");
                    else if (c.aceito && recusado)
                        falhas << quem + QStringLiteral(" \"") + texto + QStringLiteral("\": refused");
                    else if (!c.aceito && !recusado)
                        falhas << quem + QStringLiteral(" \"") + texto + QStringLiteral("\": taken without a word");
                    else if (!c.aceito && s.depois != texto)
                        falhas << quem + QStringLiteral(" \"") + texto + QStringLiteral("\": not kept as typed (") +
                                      s.depois + QLatin1Char(')');
                }
            }
        }
    }
    Registro::descarregarTudo();
    std::cout << "money boxes found: " << achadas.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_TRUE(foraDaRegra.isEmpty()) << "money boxes read as a number only, not by their column: "
                                       << foraDaRegra.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n")).toStdString();
    // the external-repair budget, the supervisor's budget and the brand's margins at least
    EXPECT_GE(achadas.size(), 10) << achadas.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
