#include "exportacao.h"

#include "platform/erro.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/planilha.h"

#include <algorithm>

namespace services {

namespace {

constexpr int PRIMEIRA_LINHA = 3;

}  // namespace

void EXPORTAR_GRADE_EXCEL(const plataforma::ui::ModeloGrade& GRADE, const QString& TITULO, const QString& LEGENDA)
{
    try {
        const int linhas = GRADE.Rows();
        if (linhas < 2) return;

        plataforma::planilha::Planilha folha;
        plataforma::planilha::TabelaDaGrade tabela;
        tabela.grade = &GRADE;
        for (int c = 0; c < GRADE.Cols(); ++c)
            if (GRADE.ColWidth(c) != 0) tabela.colunas.push_back(c);  // the visible ones, side by side
        tabela.primeiraLinha = PRIMEIRA_LINHA;
        // below the headings, numbers and dates go as such, so the sheet sums and sorts them
        tabela.cabecalho = std::max(GRADE.FixedRows(), 1);
        // the check-mark cells of the grids: the family's code page characters 252 and 253
        tabela.trocas = {{QStringLiteral("\u00FC"), QStringLiteral("Sim")}, {QStringLiteral("\u00FD"), QStringLiteral("Cancelado")}};
        // the legend a row apart under the list's last row, wherever that stands (a list longer than
        // a sheet goes on into further sheets)
        tabela.legenda = LEGENDA;
        if (!tabela.colunas.empty()) folha.escreverGrade(std::move(tabela));
        else if (!LEGENDA.isEmpty()) folha.escrever(linhas + 4, 1, LEGENDA);
        folha.definirNome(TITULO);
        folha.escrever(1, 2, TITULO);
        folha.definirFonte(1, 2, QStringLiteral("Verdana"), true);
        folha.abrirParaUsuario();
    } catch (const plataforma::ErroExecucao&) {
        plataforma::ui::mensagem(QStringLiteral("NÃO FOI POSSÍVEL EXPORTAR A GRADE PARA A PLANILHA"),
                                 plataforma::ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    }
}

}  // namespace services
