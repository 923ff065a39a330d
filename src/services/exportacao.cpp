#include "exportacao.h"

#include "platform/erro.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/planilha.h"

#include <algorithm>
#include <vector>

namespace services {

namespace {

const QString SIM = QStringLiteral("Sim");
const QString CANCELADO = QStringLiteral("Cancelado");

// Check-mark cells of the grids: the family's code page characters 252 and 253.
QString textoDaCelula(const QString& texto)
{
    if (texto == QStringLiteral("\u00FC")) return SIM;
    if (texto == QStringLiteral("\u00FD")) return CANCELADO;
    return texto;
}

constexpr int PRIMEIRA_LINHA = 3;

}  // namespace

void EXPORTAR_GRADE_EXCEL(const plataforma::ui::ModeloGrade& GRADE, const QString& TITULO, const QString& LEGENDA)
{
    try {
        const int linhas = GRADE.Rows();
        if (linhas < 2) return;

        plataforma::planilha::Planilha folha;
        std::vector<int> visiveis;  // the grid's columns that go to the sheet, side by side
        for (int c = 0; c < GRADE.Cols(); ++c)
            if (GRADE.ColWidth(c) != 0) visiveis.push_back(c);
        const int colunaFolha = static_cast<int>(visiveis.size());
        for (int r = 0; r < linhas; ++r)
            for (int k = 0; k < colunaFolha; ++k)
                folha.escrever(PRIMEIRA_LINHA + r, k + 1, textoDaCelula(GRADE.TextMatrix(r, visiveis[k])));
        if (colunaFolha > 0) {
            folha.formatarTabela(PRIMEIRA_LINHA, 1, PRIMEIRA_LINHA + linhas - 1, colunaFolha);
            // below the headings, numbers and dates go as such, so the sheet sums and sorts them
            const int cabecalho = std::max(GRADE.FixedRows(), 1);
            if (linhas > cabecalho)
                folha.tiparColunas(PRIMEIRA_LINHA + cabecalho, 1, PRIMEIRA_LINHA + linhas - 1, colunaFolha);
        }
        folha.definirNome(TITULO);
        if (!LEGENDA.isEmpty()) folha.escrever(linhas + 4, 1, LEGENDA);
        folha.escrever(1, 2, TITULO);
        folha.definirFonte(1, 2, QStringLiteral("Verdana"), true);
        folha.abrirParaUsuario();
    } catch (const plataforma::ErroExecucao&) {
        plataforma::ui::mensagem(QStringLiteral("NÃO FOI POSSÍVEL EXPORTAR A GRADE PARA A PLANILHA"),
                                 plataforma::ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    }
}

}  // namespace services
