#include "core/sessao.h"
#include "platform/codigo.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/ui.h"
#include "procedimento.h"

namespace {
constexpr plataforma::Status SONDA_PRONTO{24};
constexpr plataforma::Status SONDA_PARADO{221};
}  // namespace

int sondaTelaValida() { return plataforma::ui::OK_SOMENTE; }

/* Codes by name; "0" and "" are no code. A bare code in a comment over several lines is not
   read, and the code after it is: == "3", setText("9"), case 221:
   startsWith("22"). */
bool sondaCodigos(const QString& status, const QString& numero, QString& legenda)
{
    if (numero == QLatin1String("0") || numero.isEmpty()) legenda = QStringLiteral("0");
    const auto sps = plataforma::Status::lido(status);
    if (sps == SONDA_PRONTO || plataforma::umDe(sps, {SONDA_PRONTO, SONDA_PARADO})) return true;
    if (status.startsWith(QLatin1String("ENC")) && numero.isEmpty()) return false;
    return status == QLatin1String("ENCERRADO") && legenda.size() == 3;
}

// Counts, coordinates and key codes are no codes, in a comparison or a switch.
int sondaNumeros(int KeyAscii, int linhas, int marcados)
{
    switch (KeyAscii) {
        case 13:
            return linhas > 200 ? 1 : 0;
        case 27:
            return 2;
        default:
            break;
    }
    if (KeyAscii == 13 && linhas == 8) return 120;
    return marcados != 1 && marcados < 30 ? 2760 : 240;
}

// The rows written by the shared writer; a cell read and written outside a loop, by the grid and
// by a lambda; a loop that calls a lambda that touches no cell.
int sondaGrade(plataforma::ui::ModeloGrade& GRIDDADOS)
{
    std::vector<QStringList> celulas;
    for (const SondaLinha& l : sondaLinhas()) celulas.push_back({QString::number(l.chave), l.nome});
    GRIDDADOS.escreverLinhas(1, celulas);
    const auto marcar = [&](int linha) { GRIDDADOS.setTextMatrix(linha, 0, QStringLiteral("SIM")); };
    const auto largura = [](const QStringList& linha) { return linha.join(QString()).size(); };
    marcar(1);
    int total = GRIDDADOS.TextMatrix(1, 0).size();
    for (const QStringList& linha : celulas) total += largura(linha);
    return total;
}
