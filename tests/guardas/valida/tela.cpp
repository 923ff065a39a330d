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

// Codes by name; "0" and "" are no code. A bare code in a comment is not read: == "3", setText("9").
bool sondaCodigos(const QString& status, const QString& numero, QString& legenda)
{
    if (numero == QLatin1String("0") || numero.isEmpty()) legenda = QStringLiteral("0");
    if (status == SONDA_PRONTO || plataforma::umDe(status, {SONDA_PRONTO, SONDA_PARADO})) return true;
    return status == QLatin1String("ENCERRADO") && legenda.size() == 3;
}

// Counts, coordinates and key codes are no codes.
int sondaNumeros(int KeyAscii, int linhas, int marcados)
{
    if (KeyAscii == 13 && linhas == 8) return 120;
    return marcados != 1 ? 2760 : 240;
}

// The rows written by the shared writer; cells read (and counted) in a loop of the screen's own.
int sondaGrade(plataforma::ui::ModeloGrade& GRIDDADOS)
{
    std::vector<QStringList> celulas;
    for (const SondaLinha& l : sondaLinhas()) celulas.push_back({QString::number(l.chave), l.nome});
    GRIDDADOS.escreverLinhas(1, celulas);
    int largura = 0;
    for (int c = 0; c < GRIDDADOS.Cols(); ++c) largura += GRIDDADOS.TextMatrix(1, c).size();
    return largura;
}
