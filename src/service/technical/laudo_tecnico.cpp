/*
 * Reads the technical report of a service order, alone or with the order's wider data, works out
 * its age in days and its title, and prints it on one A4 form. The three readers query by NR_OS,
 * each with its own connection handling, and map columns to struct members by name. The day counts
 * and the title are plain functions of their arguments, with today passed in by the caller. The
 * printing routine runs no query: it works from a filled FolhaLaudo and drives the shared printer
 * step by step, so the order of font changes and prints is the layout.
 */
#include "laudo_tecnico.h"

#include "service/codigos.h"
#include "service/comum/colunas_os.h"

#include "service/comum/cabecalho_os.h"
#include "service/comum/valor_lido.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "services/colunas_equipamento.h"
#include "services/meridano.h"
#include "services/relatorio.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::db;
using plataforma::impressao::Tab;

namespace service {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// Any other layout, an empty text or a year-first date for instance, gives an invalid QDate rather
// than an error, so callers must test isValid.
QDate data(const QString& texto)
{
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

// The report's text in lines of at most `largura` characters, broken at blanks where one is near.
QStringList linhas(const QString& texto, int largura)
{
    QStringList r;
    // Line ends typed in the text are kept: each piece is wrapped on its own, and an empty text
    // still yields one empty line.
    for (QString resto : texto.split(QLatin1Char('\n'))) {
        // Text with CR LF ends keeps its CR after the split at LF; left in, it would count towards
        // the width and reach the printer.
        resto.remove(QLatin1Char('\r'));
        while (resto.size() > largura) {
            // The backward search starts at index largura itself, so a blank right after a full
            // line counts and the piece may be exactly largura characters long.
            int corte = resto.lastIndexOf(QLatin1Char(' '), largura);
            // A blank in the first half, or none at all (-1), is passed over for a hard cut. With
            // a width of 150, a blank at 140 cuts there, but one at 60 is not above 75 and the cut
            // falls at 150, inside a word if need be. The cut is thus never 0 and the loop always
            // shortens the rest.
            if (corte <= largura / 2) corte = largura;
            r << resto.left(corte).trimmed();
            // Trimming drops the blank at the cut, which would otherwise open the next line.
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
    // Only a report with SIT_REG 'E' counts here, while LER_LAUDO_TECNICO merely prefers one; an
    // order may therefore answer false here and still have a report to read.
    G_SQL = QStringLiteral("SELECT NR_OS FROM os_laudotecnico WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1");
    return !G_CONEXAO.consultar(G_SQL, {NR_OS}).eof();
}

std::optional<LaudoTecnico> LER_LAUDO_TECNICO(long long NR_OS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The null-safe <=> gives 1 or 0 even for a NULL SIT_REG, so DESC puts 'E' rows first, and
    // date and time decide only among equals: an 'E' report of the 2nd wins over another of the
    // 10th.
    G_SQL = QStringLiteral(
        "SELECT A.NR_OS, A.CF_TEC, A.DT_TEC, A.HR_TEC, A.CHK1, A.CHK2, A.CHK3, A.CHK4, A.DETALHE, A.OBSERVACAO, "
        "A.SIT_REG FROM os_laudotecnico A WHERE A.NR_OS = ? "
        "ORDER BY A.SIT_REG <=> 'E' DESC, A.DT_TEC DESC, A.HR_TEC DESC LIMIT 1");
    using L = LaudoTecnico;
    // Each pair ties a column name of the SELECT to a member, so a new field needs both. The
    // technician, date, time and SIT_REG are selected but not mapped here.
    return lido::registro<L>(G_CONEXAO.consultar(G_SQL, {NR_OS}), {{"NR_OS", &L::NR_OS},
                                                                   {"CHK1", &L::CHK1},
                                                                   {"CHK2", &L::CHK2},
                                                                   {"CHK3", &L::CHK3},
                                                                   {"CHK4", &L::CHK4},
                                                                   {"DETALHE", &L::DETALHE},
                                                                   {"OBSERVACAO", &L::OBSERVACAO}});
}

std::optional<OsLaudo> CARREGAR_OS_LAUDO(long long NR_OS)
{
    // The LEFT JOINs keep an order that has no report, invoice or account, but several matches
    // multiply the rows; the closing ORDER BY with LIMIT 1 picks one. Its keys for the report are
    // those of LER_LAUDO_TECNICO, so both prefer the same report. The names come from subqueries
    // limited to one row, which add no rows. The SQL is joined from pieces, and the equipment
    // expression gets its column name from the " AS EQP" that follows it, so the pieces must stay
    // in this order.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, "
            "A.CUS, A.DT_EM, A.HR_EM, A1.NRFE, B.SIT_OS, B.S_PROD, B.SPS, B.CF_TEC, "
            "(SELECT X.SITUACAO FROM osztr_sitproduto X WHERE X.S_PROD = B.S_PROD "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITPROD, "
            "(SELECT X.SITUACAO FROM osztr_sitos X WHERE X.SIT_OS = B.SIT_OS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITOS, "
            "L.CF_TEC AS CF_LAUDO, L.DT_TEC, L.HR_TEC, L.DETALHE, L.OBSERVACAO, L.CHK1, L.CHK2, L.CHK3, L.CHK4, "
            "F.CRS, F.CMZ, N.NR_DF, N.DT_DF, "
            "(SELECT X.RAZAO_SOCIAL FROM sis_rs_cliente X WHERE X.CRS = F.CRS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS RAZAO_SOCIAL, "
            "(SELECT X.IBM FROM sis_rs_cliente_especifico_ibm X WHERE X.CRS = F.CRS LIMIT 1) AS IBM, ") +
            colunas::CONTA_E_PRODUTO +
            services::SQL_EQUIPAMENTO_DO_PRODUTO(QStringLiteral("A.CODPROD")) +
            QStringLiteral(
                " AS EQP, "
                "J.PN_CLIENTE, PN.PARTN, "
                "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = A.CUS ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS "
                "USUARIO_OS, "
                "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = L.CF_TEC "
                " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS TECNICO_LAUDO, "
                "Z.STATUS AS STATUS_MERIDANO, G.NDF, "
                "(SELECT X.RSTR FROM os_arquivo_restricao X WHERE X.NR_OS = A.NR_OS AND X.SIT_REG = 'E' "
                " ORDER BY X.DT_RSTR DESC, X.HR_RSTR DESC, X.RSTR DESC LIMIT 1) AS RSTR "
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
                "LEFT JOIN os_arquivo_servico G ON G.NR_OS = A.NR_OS "
                "WHERE A.NR_OS = ? "
                "ORDER BY A1.NRFE, B.SIT_REG <=> 'E' DESC, L.SIT_REG <=> 'E' DESC, L.DT_TEC DESC, L.HR_TEC DESC, "
                "G.SIT_REG <=> 'E' DESC, E.SIT_REG <=> 'E' DESC, "
                "F.SIT_REG <=> 'E' DESC, N.SIT_REG <=> 'E' DESC, D.SIT_REG <=> 'E' DESC, J.SIT_REG <=> 'E' DESC, "
                "J.cPNCLIENTE LIMIT 1"),
        {NR_OS});
    using O = OsLaudo;
    // CF_TEC is the one of os_arquivo_posicao; the report's own is selected as CF_LAUDO to avoid a
    // clash and reaches this list only as the name TECNICO_LAUDO.
    return lido::registroOs<O>(rs, {
                                       {"NR_DF", &O::NR_DF},
                                       {"DT_DF", &O::DT_DF},
                                       {"CCSP", &O::CCSP},
                                       {"DT_EM", &O::DT_EM},
                                       {"HR_EM", &O::HR_EM},
                                       {"USUARIO_OS", &O::USUARIO_OS},
                                       {"CF_TEC", &O::CF_TEC},
                                       {"SITPROD", &O::SITPROD},
                                       {"SITOS", &O::SITOS},
                                       {"SPS", &O::SPS},
                                       {"STATUS_MERIDANO", &O::STATUS_MERIDANO},
                                       {"NDF", &O::NDF},
                                       {"TECNICO_LAUDO", &O::TECNICO_LAUDO},
                                       {"RSTR", &O::RSTR},
                                       {"OBSERVACAO", &O::OBSERVACAO},
                                       {"DETALHE", &O::DETALHE},
                                       {"DT_TEC", &O::DT_TEC},
                                       {"HR_TEC", &O::HR_TEC},
                                       {"CHK1", &O::CHK1},
                                       {"CHK2", &O::CHK2},
                                       {"CHK3", &O::CHK3},
                                       {"CHK4", &O::CHK4},
                                   });
}

// Counts from the entry date, except under SPS_ENCERRADO, where the invoice date takes its place.
// With entry on the 1st, invoice on the 8th and today the 11th, the answer is 10, or 3 under
// SPS_ENCERRADO; without an invoice date that status starts from today and gives 0.
std::optional<long long> DIAS_LAUDO(const QString& SPS, const QString& DATA_ENTRADA, const QString& DATA_NFE,
                                    const QString& HOJE)
{
    QString inicio = DATA_ENTRADA;
    if (plataforma::Status::lido(SPS) == SPS_ENCERRADO) inicio = DATA_NFE.isEmpty() ? HOJE : DATA_NFE;
    const QDate de = data(inicio), ate = data(HOJE);
    // Nothing means a date could not be read, which is distinct from 0 days. A start later than
    // today gives a negative count.
    if (!de.isValid() || !ate.isValid()) return std::nullopt;
    return de.daysTo(ate);
}

// With both dates equal, the status matters only when the entry date is empty: SPS_ENCERRADO then
// gives 0 and any other status gives nothing.
std::optional<long long> DIAS_DESDE_ENTRADA(const QString& SPS, const QString& DATA_ENTRADA, const QString& HOJE)
{
    // the report screen's rule with the entry date standing for the invoice's
    return DIAS_LAUDO(SPS, DATA_ENTRADA, DATA_ENTRADA, HOJE);
}

// The type is tested first, so "LAUDO S/CONSERTO" wins even with a restriction of "3".
// Restrictions are compared as exact text: "03" matches none and gives the empty title.
QString TITULO_LAUDO(const QString& tipo, const QString& rstr, const QString& os)
{
    if (tipo == QLatin1String("LAUDO S/CONSERTO"))
        return QStringLiteral("              LAUDO TÉCNICO - SEM CONSERTO      > ") + os;
    if (rstr == QLatin1String("3") || rstr == QLatin1String("4"))
        return QStringLiteral(" RESTRIÇÃO - S/C REPARO (SCRAP) > ") + os;
    if (rstr == QLatin1String("7") || rstr == QLatin1String("8"))
        return QStringLiteral(" RESTRIÇÃO - SEM REPARO (CANCEL) > ") + os;
    return {};
}

void RELATORIO_LD_SEMCONSERTO(const FolhaLaudo& f)
{
    // Paper, orientation and font are set before anything is printed, so the form does not rely on
    // what earlier printing left on the shared printer.
    auto& p = impressao::Printer();
    p.setPaperSize(impressao::PAPEL_A4);
    p.setOrientation(impressao::RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    // Needed because bold is switched on after the header and this routine does not switch it off
    // again, so a second form could otherwise start in bold.
    p.setFontBold(false);
    // Fixed at 1 and used only by the footer; a long text that runs on does not raise it.
    const long long pagina = 1;
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(f.empresa);
    p.Print();
    p.Print();

    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({Tab(0), services::ESTRELAS_NA_PAGINA()});
    const QString titulo = TITULO_LAUDO(f.tipo, f.rstr, f.os);
    // With no title the two rows of stars simply follow each other.
    if (!titulo.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(0, titulo);
    p.Print({Tab(0), services::ESTRELAS_NA_PAGINA()});

    auto linha = [](const char* legenda, const QString& valor) {
        // Captions hold accented letters such as "Técnico(a)", hence fromUtf8; the rule characters
        // further down are plain ASCII, for which fromLatin1 is enough.
        services::IMPRIMIR_LINHA_NA_PAGINA(0, QString::fromUtf8(legenda) + valor);
    };
    p.setFontSize(14);
    linha("CLIENTE >>.:", f.cliente);
    p.Print();
    linha("PN CLIENTE .:", f.pnCliente);
    // The hyphen is printed whatever the two parts hold, so an empty code or name still leaves it;
    // the invoice line works the same way.
    linha("PRODUTO .:", f.codigo + QLatin1Char('-') + f.produto);
    p.Print();
    p.setFontSize(12);
    linha("Nota Fiscal : ", f.nfe + QLatin1Char('-') + f.dataNfe);
    p.Print();
    p.setFontSize(10);
    linha("Ctrl Interno : ", f.ctrlInterno);
    linha("Serie Produto : ", f.serie);
    // The flag decides, not the text: when it is set, an empty serial still prints its caption.
    if (f.comSerialCliente) linha("Serial Cliente : ", f.serialCliente);
    p.Print();
    linha("Técnico(a) : ", f.tecnico);
    linha("Emissão : ", f.dataLaudo);

    auto regua = [&p](const char* traco) {
        services::IMPRIMIR_LINHA_SEPARADORA(QString::fromLatin1(traco));
        p.Print();
    };
    // a line of 150 characters runs over as many printed lines as the page's width needs
    auto texto = [](const QString& t) {
        for (const QString& l : linhas(t, 150)) services::IMPRIMIR_QUEBRANDO_LINHAS(0, l);
    };
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.Print();
    regua("-");
    p.Print({Tab(0), QStringLiteral("Detalhe do Técnico")});
    p.Print();
    // The heading "Detalhe do Técnico" takes f.motivo, and "Laudo" below takes f.laudo; whoever
    // fills FolhaLaudo must keep to this pairing.
    texto(f.motivo);
    p.Print();
    regua("-");
    p.Print({Tab(0), QStringLiteral("Laudo")});
    p.Print();
    texto(f.laudo);
    p.Print();
    regua("_");
    p.Print();
    p.setFontSize(10);
    p.Print();
    p.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("REL_LDSC"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                                          pagina);
    // Must stay the last call, after the footer, since it ends the print job.
    p.EndDoc();
}

}  // namespace service
