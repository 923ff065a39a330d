#include "grades_nfe.h"

#include "services/grades.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;

namespace {

constexpr int ESQ_BAIXO = 2;  // left, bottom

// clang-format off
const grade::Coluna COLUNAS_FATURADOS[] = {
    {"IDFat", 1000, grade::CENTRO},            {"OS", 1000, grade::CENTRO},
    {"CODIGO", 1000, grade::ESQUERDA},         {"DESCRICAO PRODUTO", 5000, grade::ESQUERDA},
    {"PN CLIENTE", 1500, grade::ESQUERDA},     {"Valor Serviço", 1500, grade::ESQUERDA},
    {"SERIE", 2500, ESQ_BAIXO},                {"CTRLI", 1000, grade::CENTRO},
    {"RMR", 1000, grade::CENTRO},              {"NOTA ENTRADA", 2000, grade::CENTRO},
    {"RAZÃO SOCIAL", 5000, grade::ESQUERDA},   {"CCSP", 700, grade::CENTRO},
    {"DATA ENTRADA", 1500, grade::CENTRO},     {"SITUAÇÃO DO ITEM", 1800, grade::CENTRO},
    {"ORDEM COMPRA", 1800, grade::CENTRO},     {"SETOR", 900, grade::CENTRO},
    {"NR_FAT", 700, grade::CENTRO},            {"DT EM", 1700, grade::CENTRO},
    {"RMX/RME", 1200, grade::CENTRO},          {"NR FISCAL", 900, grade::CENTRO},
    {"NF.SAIDA", 2000, grade::CENTRO},         {"TIPO CTRLS", 2000, grade::CENTRO},
    {"NR_CTRLS", 1200, grade::CENTRO},         {"NR_ERM", 1000, grade::CENTRO},
    {"DT_ERM", 1200, grade::CENTRO},           {"DM", 600, grade::CENTRO},
    {"STATUS DO PROCESSO", 10000, grade::ESQUERDA},
};
// clang-format on

QString data(const Valor& v) { return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy")); }
QString nove(const Valor& v) { return v.ehNulo() ? QString() : texto::formatarTexto(v.texto(), QStringLiteral("000000000")); }

}  // namespace

void AJUSTAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_FATURADOS)));
    grade::disporColunas(g, COLUNAS_FATURADOS, false);
}

long long CARREGAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& g, const QString& NR_FAT)
{
    AJUSTAR_GRADE_ITENS_FATURADOS(g);
    const auto nr = texto::lerInteiro(NR_FAT.trimmed());
    if (!nr || *nr == 0) return 0;
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_SQL = QStringLiteral(
            "SELECT C.IDFat, C.NR_FAT, A.vRECEITA, A.SPS, A.DT_EM, AF.RMR, AF.NR_OS, AF.NR_NFE, AF.DT_NFE, AF.CCSP, "
            "AF.CTRL_INTERNO, AF.SERIE_PECA, AF.DM, AF.SIT_ITEM, AF.NR_FISCAL, AFO.DT_EM AS DT_ENTRADA, P.CODIGO, "
            "P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, M.OCC, B4.NR_CTRLS, B6.TIPO_CTRLS, "
            "B7.NR_ERM, B7.DT_FIN, F1.RMX, F3.NR_DF, F3.DT_EM AS DT_DF, Z.STATUS"
            " FROM fatlog_fatfiscal_relfat C"
            " LEFT JOIN fatlog_arqrelfat A ON A.IDFat = C.IDFat"
            " LEFT JOIN fatlog_arqrelfat_serv A1 ON A1.IDFat = A.IDFat"
            " LEFT JOIN fiscal_lfrelretorno AF ON AF.NR_OS = A1.NR_OS"
            " LEFT JOIN OS AFO ON AFO.NR_OS = A1.NR_OS"
            " LEFT JOIN sis_produto P ON P.CODPROD = AF.CODPROD"
            " LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = AF.CODPROD"
            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor"
            " LEFT JOIN sis_rs_cliente R ON R.CRS = AF.CRS"
            " LEFT JOIN OSZTR_CONTA K ON K.cCSP = AF.cCSP"
            " LEFT JOIN FIN_OCC M ON M.NR_OCC = AF.NR_OCC"
            " LEFT JOIN derec_ctrls_arqpedido B4 ON B4.NR_FISCAL = AF.NR_FISCAL"
            " LEFT JOIN derec_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
            " LEFT JOIN derec_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
            " LEFT JOIN derec_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM"
            " LEFT JOIN fiscal_arqlf_arqsaida F1 ON F1.NR_FISCAL = AF.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = AF.NR_FISCAL"
            " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
            " WHERE A.SIT_REG = 'E' AND C.NR_FAT = ?"
            " ORDER BY C.IDFat, A1.NR_OS, P1.PN_CLIENTE, B4.NR_CTRLS");
        rs = G_CONEXAO.consultar(G_SQL, {*nr});
    }
    for (; !rs.eof(); rs.moveNext()) {
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        const int l = g.Rows();
        g.setRows(l + 1);
        ++G_QTDE_LINHAS;
        const QString notaEntrada = c("DT_NFE").ehNulo() ? QString() : nove(c("NR_NFE")) + " - " + data(c("DT_NFE"));
        const QString notaSaida = c("NR_DF").ehNulo() ? QString() : nove(c("NR_DF")) + "-" + data(c("DT_DF"));
        const QStringList celulas = {
            c("IDFat").texto(),
            c("NR_OS").texto(),
            c("CODIGO").texto(),
            c("NOME_PRODUTO").texto(),
            c("PN_CLIENTE").texto(),
            c("vRECEITA").ehNulo() ? QString()
                                   : texto::formatar(c("vRECEITA").decimal(), QStringLiteral("##,###,##0.00")),
            c("SERIE_PECA").texto(),
            c("CTRL_INTERNO").texto(),
            c("RMR").texto(),
            notaEntrada,
            c("RAZAO_SOCIAL").texto(),
            c("CCSP").texto(),
            c("DT_ENTRADA").textoBruto(),
            c("SIT_ITEM").texto(),
            c("OCC").texto(),
            c("NOME_SETOR").texto(),
            c("NR_FAT").texto(),
            data(c("DT_EM")),
            c("RMX").ehNulo() ? QString() : QStringLiteral("RMX -> ") + c("RMX").texto(),
            c("NR_FISCAL").texto(),
            notaSaida,
            c("TIPO_CTRLS").texto(),
            c("NR_CTRLS").texto(),
            c("NR_ERM").texto(),
            data(c("DT_FIN")),
            c("DM").texto(),
            c("STATUS").texto(),
        };
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(l, k, celulas[k]);
    }
    return G_QTDE_LINHAS;
}

}  // namespace fiscal
