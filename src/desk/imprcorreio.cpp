#include "imprcorreio.h"
#include "banco.h"

#include "services/meridano.h"
#include "services/relatorio.h"

#include "core/conexao.h"
#include "core/sessao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/regras.h"

namespace desk {

namespace {

// The sheet's values stand at this print column, clear of its widest caption in bold
// ("IMPRESSO POR .:", "DESTINATARIO .:"): a value asked for at a column its caption has passed
// would print on the line below.
constexpr int COLUNA_VALOR = 24;

const char* const COLUNAS =
    "NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, SIT_SERV, NOME_REDATOR, CF, TEXTO, "
    "NOME_USUARIO";

// Who wrote a task and when, as the task itself keeps it: the print table's row of the task shown
// holds the printing user and the moment of printing there instead.
struct Autoria {
    Valor NOME_EMITENTE, NOME_REDATOR, DT_EM, HORA;
};

std::optional<Autoria> autoriaDaTarefa(const Valor& NR_GERSERV)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NOME_EMITENTE, NOME_REDATOR, DT_EM, HORA FROM SIS_GERSERV WHERE NR_GERSERV = ?"),
        {regras::codigoOuNulo(NR_GERSERV.ehNulo() ? QString() : NR_GERSERV.textoBruto())});
    if (rs.eof()) return std::nullopt;
    return Autoria{rs["NOME_EMITENTE"], rs["NOME_REDATOR"], rs["DT_EM"], rs["HORA"]};
}

QString dataHora(const Valor& dia, const Valor& hora)
{
    const QDate d = dia.ehNulo() ? QDate() : dia.data();
    return (d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()) + QStringLiteral("  ") +
           (hora.ehNulo() ? QString() : hora.texto());
}

}  // namespace

void GRAVAR_IMPRCORREIO(const QString& COMPUTADOR, const std::vector<LinhaImprCorreio>& linhas)
{
    if (COMPUTADOR.trimmed().isEmpty())
        throw plataforma::ErroExecucao(5, QStringLiteral("the print table needs the workstation's name"));
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("DELETE FROM IMPRCORREIO WHERE COMPUTADOR = ?");
    G_CONEXAO.executar(G_SQL, {COMPUTADOR});
    G_SQL = QStringLiteral("INSERT INTO IMPRCORREIO (") + QString::fromLatin1(COLUNAS) +
            QStringLiteral(", COMPUTADOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const LinhaImprCorreio& l : linhas)
        G_CONEXAO.executar(G_SQL, {l.NR_MSG, l.STATUS, l.NOME_EMITENTE, l.DT_EM, l.HORA, l.ASSUNTO, l.SIT_SERV,
                                   l.NOME_REDATOR, l.CF, l.TEXTO, l.NOME_USUARIO, COMPUTADOR});
    unidade.commit();
}

std::vector<LinhaImprCorreio> LER_IMPRCORREIO(const QString& COMPUTADOR)
{
    std::vector<LinhaImprCorreio> r;
    // the table has no key: the rows come back in the order they were written
    for (Recordset rs = services::consultarMeridano(QStringLiteral("SELECT ") + QString::fromLatin1(COLUNAS) +
                                                        QStringLiteral(" FROM IMPRCORREIO WHERE COMPUTADOR = ?"),
                                                    {COMPUTADOR});
         !rs.eof(); rs.moveNext())
        r.push_back({rs["NR_MSG"], rs["STATUS"], rs["NOME_EMITENTE"], rs["DT_EM"], rs["HORA"], rs["ASSUNTO"],
                     rs["SIT_SERV"], rs["NOME_REDATOR"], rs["CF"], rs["TEXTO"], rs["NOME_USUARIO"]});
    return r;
}

int IMPRIMIR_FORMULARIO_TAREFAS(const QString& COMPUTADOR)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    using plataforma::impressao::Fim;
    using plataforma::impressao::Tab;
    const std::vector<LinhaImprCorreio> linhas = LER_IMPRCORREIO(COMPUTADOR);
    if (linhas.empty()) return 0;
    plataforma::impressao::TrabalhoImpressao trabalho;
    auto& p = plataforma::impressao::Printer();
    p.setPaperSize(plataforma::impressao::PAPEL_A4);
    p.setOrientation(plataforma::impressao::RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(9);
    p.setFontBold(true);
    long long pagina = 1;
    // the footer in the lists' small print, its page number within a portrait page
    auto rodape = [&p](long long pagina) {
        p.setFontSize(7);
        p.setFontBold(true);
        services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("FORMULÁRIO DE TAREFAS"), QString(),
                                              QStringLiteral("NORMAL"), pagina);
        p.Print();
        p.setFontSize(9);
    };
    // who prints the sheet, and when: never to be read as a task's writer or date
    const QString impressao =
        core::SESSAO().USUARIO + QStringLiteral("  EM ") + dataHora(Valor(momento.data), Valor(momento.hora));
    auto cabecalho = [&p, &impressao] {
        services::IMPRIMIR_CABECALHO_DATA_ESTREITO(QStringLiteral("FORMULÁRIO DE TAREFAS"));
        p.Print();
        p.setFontBold(true);
        p.Print({Tab(0), QStringLiteral("IMPRESSO POR .:")}, Fim::Aberta);
        p.setFontBold(false);
        services::IMPRIMIR_LINHA_NA_PAGINA(COLUNA_VALOR, impressao);
        p.setFontBold(true);
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        p.Print();
    };
    cabecalho();
    auto campo = [&p](const char* rotulo, const Valor& valor) {
        p.setFontBold(true);
        p.Print({Tab(0), QString::fromUtf8(rotulo)}, Fim::Aberta);
        p.setFontBold(false);
        services::IMPRIMIR_LINHA_NA_PAGINA(COLUNA_VALOR, valor.ehNulo() ? QString() : valor.texto());
    };
    // the page closed with its footer and the next one opened with the heading
    const auto novaPagina = [&] {
        rodape(pagina++);
        p.NewPage();
        cabecalho();
    };
    for (const LinhaImprCorreio& l : linhas) {
        // a task starts on a page that holds its heading lines
        if (services::PAGINA_CHEIA(9)) novaPagina();
        // the task's own writer and date; a task no longer stored keeps what its row holds
        const std::optional<Autoria> autoria = autoriaDaTarefa(l.NR_MSG);
        const Autoria a = autoria ? *autoria : Autoria{l.NOME_EMITENTE, l.NOME_REDATOR, l.DT_EM, l.HORA};
        campo("TAREFA .:", l.NR_MSG);
        campo("PRIORIDADE .:", l.STATUS);
        campo("EMITENTE .:", a.NOME_EMITENTE);
        campo("DATA / HORA .:", Valor(dataHora(a.DT_EM, a.HORA)));
        campo("AÇÃO .:", l.ASSUNTO);
        campo("REDATOR .:", a.NOME_REDATOR);
        campo("DESTINATARIO .:", l.NOME_USUARIO);
        if (!l.TEXTO.ehNulo() && !l.TEXTO.texto().isEmpty()) {
            p.setFontBold(false);
            // a long text goes on over the next pages, each with its heading and footer
            for (const QString& paragrafo : l.TEXTO.texto().split('\n'))
                for (const QString& linha : services::LINHAS_QUEBRADAS(0, paragrafo)) {
                    if (services::PAGINA_CHEIA()) {
                        novaPagina();
                        p.setFontBold(false);
                    }
                    p.Print({Tab(0), linha});
                }
        }
        p.setFontBold(true);
        if (services::PAGINA_CHEIA()) novaPagina();
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        p.Print();
    }
    rodape(pagina);
    p.EndDoc();
    return static_cast<int>(linhas.size());
}

}  // namespace desk
