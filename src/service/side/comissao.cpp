#include "comissao.h"

#include "platform/texto.h"

namespace service {

using plataforma::Decimal;
using plataforma::Valor;

QString TEXTO_SITUACAO_COMISSAO(const Valor& SIT_COMISSAO, bool pendente)
{
    if (SIT_COMISSAO.ehNulo()) return {};
    const QString c = SIT_COMISSAO.textoBruto();
    if (c == QLatin1String("E")) return pendente ? QStringLiteral("EMITIDO") : QStringLiteral("EMITIDA");
    if (c == QLatin1String("F")) return pendente ? QStringLiteral("FATURADO") : QStringLiteral("FATURADA");
    if (c == QLatin1String("P")) return QStringLiteral("PENDENTE");
    if (c == QLatin1String("L")) return QStringLiteral("ENCERRADA");
    if (c == QLatin1String("X")) return QStringLiteral("ESTORNADA");
    return QStringLiteral("VERIFICAR");
}

Decimal CARREGAR_LINHAS_COMISSAO(plataforma::ui::ModeloGrade& grade, plataforma::db::Recordset& rs, bool pendente)
{
    auto valor = [](const Valor& v) {
        return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), "##,##0.00");
    };
    Decimal total;
    grade.setRows(2);
    grade.setRow(1);
    for (; !rs.eof(); rs.moveNext()) {
        const int linha = grade.Row();
        grade.setTextMatrix(linha, 1, rs["DT_EM"].texto());
        grade.setTextMatrix(linha, 2, rs["NR_OS"].texto());
        grade.setTextMatrix(linha, 3, rs["nVDA"].texto());
        grade.setTextMatrix(linha, 4, valor(rs["VALOR_Comissao"]));
        grade.setTextMatrix(linha, 5, valor(rs["VALOR_Imposto"]));
        const Valor totalComissao = rs["VALOR_TotalComissao"];
        grade.setTextMatrix(linha, 6, valor(totalComissao));
        if (!totalComissao.ehNulo()) total += totalComissao.decimal();
        grade.setTextMatrix(linha, 7, valor(rs["vPAGO"]));
        grade.setTextMatrix(linha, 8, rs["DT_Pago"].texto());
        grade.setTextMatrix(linha, 9, TEXTO_SITUACAO_COMISSAO(rs["SIT_COMISSAO"], pendente));
        grade.setRows(grade.Rows() + 1);
        grade.setRow(linha + 1);
    }
    grade.setRows(grade.Rows() - 1);
    return total;
}

}  // namespace service
