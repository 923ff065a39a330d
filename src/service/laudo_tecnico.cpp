/*
 * Looks up a service order's technical report, counts the days shown beside it and prints it. The
 * two queries hold the MERIDANO connection through a scope object and put their text in the shared
 * G_SQL before running it. The day count and the printing work on texts handed in by the caller
 * and run no query themselves. Two local helpers serve them: one turns "dd/mm/yyyy" text into a
 * date, the other breaks the report into printable lines.
 */
#include "laudo_tecnico.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "services/relatorio.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::db;
using plataforma::impressao::Tab;

namespace service {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

QDate data(const QString& texto)
{
    // Text that does not fit the pattern, empty text included, gives an invalid QDate instead of
    // an error; DIAS_LAUDO tests for that. The month must be written "MM", because "mm" means
    // minutes to Qt.
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

// The report's text in lines of at most `largura` characters, broken at blanks where one is near.
QStringList linhas(const QString& texto, int largura)
{
    QStringList r;
    // Empty parts are kept by the split, so blank lines typed in the report are printed as blank
    // lines, and an empty text still gives one empty line.
    for (QString resto : texto.split(QLatin1Char('\n'))) {
        resto.remove(QLatin1Char('\r'));
        while (resto.size() > largura) {
            // The search starts at index `largura`, one past the last character that fits, so a
            // blank there allows a full line. With a width of 150, a blank at 150 leaves 150
            // characters before it.
            int corte = resto.lastIndexOf(QLatin1Char(' '), largura);
            // A blank in the first half would leave a very short line, and no blank gives -1; both
            // cases cut at the full width. With 150, a blank at 75 is ignored and one at 76 is
            // used.
            if (corte <= largura / 2) corte = largura;
            r << resto.left(corte).trimmed();
            resto = resto.mid(corte).trimmed();
        }
        r << resto;
    }
    return r;
}

}  // namespace

bool EXISTE_LAUDO_TECNICO(long long NR_OS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT NR_OS FROM os_laudotecnico WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1");
    // The end test is evaluated before `conexao` leaves its scope, so the row is looked for while
    // the connection is still held.
    return !G_CONEXAO.consultar(G_SQL, {NR_OS}).eof();
}

Recordset CARREGAR_OS_LAUDO(long long NR_OS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The left joins keep the order when a related row is missing. "SIT_REG <=> 'E'" is a
    // null-safe comparison giving 1 or 0, so with DESC live rows come first and a row that is not
    // live is still used when there is no other. The report's columns can therefore come from a
    // report that is not live; EXISTE_LAUDO_TECNICO is the test for a live one. The lowest NRFE
    // decides before those comparisons, and LIMIT 1 keeps a single row.
    G_SQL = QStringLiteral(
        "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, A.SIT_ITEM, "
        "A.CUS, A.DT_EM, A.HR_EM, A1.NRFE, B.SIT_OS, B.S_PROD, B.SPS, B.CF_TEC, "
        "(SELECT X.SITUACAO FROM osztr_sitproduto X WHERE X.S_PROD = B.S_PROD "
        " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITPROD, "
        "(SELECT X.SITUACAO FROM osztr_sitos X WHERE X.SIT_OS = B.SIT_OS "
        " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITOS, "
        "L.CF_TEC AS CF_LAUDO, L.DT_TEC, L.HR_TEC, L.DETALHE, L.OBSERVACAO, L.CHK1, L.CHK2, L.CHK3, L.CHK4, "
        "F.CRS, F.CMZ, N.NR_DF, N.DT_DF, "
        "(SELECT X.RAZAO_SOCIAL FROM sis_rs_cliente X WHERE X.CRS = F.CRS "
        " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS RAZAO_SOCIAL, "
        "(SELECT X.IBM FROM sis_rs_cliente_especifico_ibm X WHERE X.CRS = F.CRS LIMIT 1) AS IBM, "
        "D.NOME_CCSP, D.CS, "
        "(SELECT X.NOME_SERVICO FROM osztr_servico X WHERE X.CS = D.CS "
        " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_SERVICO, "
        "P.CODIGO, P.NOME_PRODUTO, P.cSetor, "
        "(SELECT X.NOME_SETOR FROM sis_rs_empresa_diretoria_depto_setor X WHERE X.cSetor = P.cSetor "
        " LIMIT 1) AS NOME_SETOR, "
        "(SELECT X.EQP FROM sis_produto_servico X WHERE X.CODPROD = A.CODPROD "
        " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS EQP, "
        "J.PN_CLIENTE, PN.PARTN, "
        "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = A.CUS ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS USUARIO_OS, "
        "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = L.CF_TEC "
        " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS TECNICO_LAUDO, "
        "Z.STATUS AS STATUS_MERIDANO "
        "FROM OS A "
        "LEFT JOIN os_fichaentrada A1 ON A1.NR_OS = A.NR_OS "
        "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
        "LEFT JOIN os_laudotecnico L ON L.NR_OS = A.NR_OS "
        "LEFT JOIN fiscal_arqlf_arqentrada E ON E.RMR = A.RMR "
        "LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = E.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_nfe_terceiro N ON N.NR_FISCAL = E.NR_FISCAL "
        "LEFT JOIN osztr_conta D ON D.CCSP = A.CCSP "
        "LEFT JOIN sis_produto P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_pncliente J ON J.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_partn PN ON PN.cPARTN = J.cPARTN "
        "LEFT JOIN ztr_status Z ON Z.SPS = B.SPS "
        "WHERE A.NR_OS = ? "
        "ORDER BY A1.NRFE, B.SIT_REG <=> 'E' DESC, L.SIT_REG <=> 'E' DESC, E.SIT_REG <=> 'E' DESC, "
        "F.SIT_REG <=> 'E' DESC, N.SIT_REG <=> 'E' DESC, D.SIT_REG <=> 'E' DESC, J.SIT_REG <=> 'E' DESC, "
        "J.cPNCLIENTE LIMIT 1");
    return G_CONEXAO.consultar(G_SQL, {NR_OS});
}

std::optional<long long> DIAS_LAUDO(const QString& SPS, const QString& DATA_ENTRADA, const QString& DATA_NFE,
                                    const QString& HOJE)
{
    QString inicio = DATA_ENTRADA;
    // For status "999" the entry date is ignored: without an invoice date the count starts today
    // and gives 0.
    if (SPS == QLatin1String("999")) inicio = DATA_NFE.isEmpty() ? HOJE : DATA_NFE;
    const QDate de = data(inicio), ate = data(HOJE);
    if (!de.isValid() || !ate.isValid()) return std::nullopt;
    // The count is signed: a start three days before HOJE gives 3, the same day 0, and a start
    // after it a negative number.
    return de.daysTo(ate);
}

void RELATORIO_LD_SEMCONSERTO(const FolhaLaudo& f)
{
    auto& p = impressao::Printer();
    // The orientation and font are set before the page header is printed, so the header does not
    // depend on what the printer was left with.
    p.setOrientation(impressao::PAISAGEM);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    services::IMPRIMIR_CABECALHO_DATA(f.empresa);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    p.Print();
    p.setFontSize(14);
    p.setFontBold(true);
    p.Print({Tab(40), QStringLiteral("LAUDO TÉCNICO - ") + f.tipo});
    p.setFontSize(10);
    p.setFontBold(false);
    p.Print();
    // Prints two caption and value pairs on one line, at columns 0, 22, 80 and 102. The
    // single-pair lines below use the same 0 and 22, so the values stay aligned.
    auto linha = [&p](const char* a, const QString& va, const char* b, const QString& vb) {
        p.Print({Tab(0), QString::fromUtf8(a), Tab(22), va, Tab(80), QString::fromUtf8(b), Tab(102), vb});
    };
    linha("ORDEM DE SERVIÇO:", f.os, "CTRL INTERNO:", f.ctrlInterno);
    p.Print({Tab(0), QStringLiteral("CLIENTE:"), Tab(22), f.cliente});
    linha("CODIGO:", f.codigo, "PN CLIENTE:", f.pnCliente);
    p.Print({Tab(0), QStringLiteral("PRODUTO:"), Tab(22), f.produto});
    linha("NR SERIE:", f.serie, "SERIAL CLIENTE:", f.serialCliente);
    linha("NF ENTRADA:", f.nfe, "DATA NF:", f.dataNfe);
    linha("TECNICO:", f.tecnico, "DATA LAUDO:", f.dataLaudo);
    p.Print();
    p.Print({Tab(0), QStringLiteral("MOTIVO:"), Tab(22), f.motivo});
    p.Print();
    p.setFontBold(true);
    p.Print({Tab(0), QStringLiteral("LAUDO")});
    p.setFontBold(false);
    for (const QString& l : linhas(f.laudo, 150)) p.Print({Tab(0), l});
    p.Print();
    services::IMPRIMIR_RODAPE(QStringLiteral("REL_LDSC"), QStringLiteral("1.01"), QStringLiteral("NORMAL"), 1);
    // EndDoc closes the job, so the footer and everything else must be printed before it.
    p.EndDoc();
}

}  // namespace service
