#include "relatorio_erro.h"

#include "acesso.h"
#include "auxiliar.h"
#include "conexao.h"
#include "consultas.h"
#include "log_sessao.h"
#include "sessao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/mensagem.h"
#include "platform/telas.h"

#include <cstdio>
#include <functional>

namespace core {


using auxiliar::numeroDoTexto;
using plataforma::ui::Form;

namespace {

constexpr long long MODULO = 11;            // this program's module number
constexpr long long SPS_ABERTO = 975;       // an error row still open
const QString CODIGO_SEM_NOME = QStringLiteral("999999");

bool g_emAndamento = false;

// The values of the session the error is logged with.
struct SessaoErro {
    long long cus = 0;
    QString usuario;
    long long cms = MODULO;
    long long cCumrd = 0;
    QString computador;
    bool fecharSessao = false;
};

void avisar(const QString& texto)
{
    std::fprintf(stderr, "TALVEXO18: %s\n", texto.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Runs one step of the report; a failure is written to standard error and the report goes on.
bool tentar(const char* passo, const std::function<void()>& corpo)
{
    try {
        corpo();
        return true;
    } catch (const plataforma::Escape&) {
        throw;
    } catch (const std::exception& e) {
        avisar(QStringLiteral("error report: %1 failed: %2").arg(QLatin1String(passo), QString::fromUtf8(e.what())));
        return false;
    }
}

QString rotulo(const Form* tela, const QString& nome)
{
    if (!tela || !plataforma::ui::temControle(*tela, nome)) return {};
    return plataforma::ui::legendaDe(*tela, nome);
}

// The user's name; "NÃO IDENTIFICADO" also when the register cannot be read.
QString nomeUsuario(long long cus)
{
    QString nome = QStringLiteral("NÃO IDENTIFICADO");
    tentar("reading the user's name", [&] { nome = BUSCAR_NOME_USUARIO(cus); });
    return nome;
}

bool faseInicial(const QString& prc)
{
    for (int i = 1; i <= 20; ++i)
        if (prc == QStringLiteral("997%1").arg(i, 2, 10, QLatin1Char('0'))) return true;
    return false;
}

SessaoErro sessaoDoLogin(const QString& prc)
{
    // The login window's labels, when it is loaded; reading them never loads a screen.
    const Form* login = plataforma::ui::telaCarregada(QStringLiteral("ABERTURA_SENHA"));
    SessaoErro s;
    const QString cus = rotulo(login, QStringLiteral("LBLCUS"));
    if (!cus.isEmpty()) {
        s.cus = numeroDoTexto(cus);
        s.usuario = nomeUsuario(s.cus);
    } else {
        s.usuario = QStringLiteral("SENHA-NAO ID");
    }
    s.cms = numeroDoTexto(prc.mid(3, 2));
    s.cCumrd = numeroDoTexto(rotulo(login, QStringLiteral("LBLcCUMRD")));
    s.computador = rotulo(login, QStringLiteral("LBLCOMPUTADOR"));
    if (s.computador.isEmpty()) s.computador = plataforma::sistema::nomeComputador();
    return s;
}

SessaoErro sessaoDaJanelaPrincipal()
{
    const core::Sessao& a = SESSAO();  // the main window is loaded: the caller checked
    SessaoErro s;
    if (!a.CUS.isEmpty()) {
        s.cus = a.cus();
        s.usuario = nomeUsuario(s.cus);
        s.fecharSessao = true;
    } else {
        s.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    s.cms = a.cms();
    s.cCumrd = a.ccumrd();
    s.computador = a.COMPUTADOR;
    if (s.computador.isEmpty()) s.computador = QStringLiteral("NÃO IDENTIFICADO");
    return s;
}

// A screen the login opened before the main window (password change, session release): no
// session labels exist yet and no session row was opened.
SessaoErro sessaoAntesDaJanelaPrincipal()
{
    SessaoErro s;
    if (!G_CUS.trimmed().isEmpty()) {
        s.cus = numeroDoTexto(G_CUS);
        s.usuario = nomeUsuario(s.cus);
    } else {
        s.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    s.computador = plataforma::sistema::nomeComputador();
    tentar("reading the workstation's code", [&] {
        s.cCumrd = BUSCAR_CODIGO_POR_TEXTO(s.computador, QStringLiteral("MERIDANO_COMPUTADOR"),
                                           QStringLiteral("COMPUTADOR"), QStringLiteral("cCUMRD"));
    });
    return s;
}

// Counts the error in the error log and answers the number of its row.
long long gravarErro(const SessaoErro& s, const QString& codigo, const QString& pse, const QString& prc)
{
    const QDateTime agora = plataforma::sistema::agora();
    const QString data = auxiliar::dataIso(agora);
    const QString hora = auxiliar::horaTexto(agora);

    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    long long nrErro = 0;
    if (codigo != CODIGO_SEM_NOME) {
        G_SQL = QStringLiteral(
            "SELECT NR_ERRO FROM MERIDANO_ERRO WHERE COD_ERRO = ? AND SIT_REG = 'E' AND SPS = ? LIMIT 1");
        const plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL, {codigo, SPS_ABERTO});
        if (!rs.eof()) {
            const long long candidato = rs.campo(QStringLiteral("NR_ERRO")).inteiro();
            // Counted in the database itself, so two workstations reporting at once both count;
            // a row the browser closed meanwhile is left alone and a new one is opened.
            G_SQL = QStringLiteral(
                "UPDATE MERIDANO_ERRO SET QTDE = QTDE + 1 WHERE NR_ERRO = ? AND SIT_REG = 'E' AND SPS = ?");
            if (G_CONEXAO.executar(G_SQL, {candidato, SPS_ABERTO}) > 0) nrErro = candidato;
        }
    }
    if (nrErro == 0) {
        G_SQL = QStringLiteral(
            "INSERT INTO MERIDANO_ERRO (COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(G_SQL, {codigo, pse.isEmpty() ? QStringLiteral("1") : pse,
                                   prc.isEmpty() ? QStringLiteral("1") : prc, s.cms, G_PROCEDIMENTO, s.cus, data,
                                   hora, SPS_ABERTO});
        nrErro = G_CONEXAO.ultimoIdInserido();
    }
    G_SQL = QStringLiteral(
        "INSERT INTO MERIDANO_ERRO_RELDETALHE (NR_ERRO, cCUMRD, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {nrErro, s.cCumrd, s.computador, s.cus, s.usuario, data, hora});
    return nrErro;
}

}  // namespace

void REGISTRAR_ERRO(const QString& PSE, const QString& PRC, const plataforma::ErroExecucao* erro)
{
    using namespace plataforma::ui;

    // What was half done is undone before anything else.
    plataforma::db::UnidadeTrabalho::desfazerTudo();
    if (g_emAndamento) plataforma::sistema::encerrarPrograma();  // an error inside the report itself
    g_emAndamento = true;
    struct Fim {
        ~Fim() { g_emAndamento = false; }
    } fim;

    if (G_COD_ERRO.isEmpty()) G_COD_ERRO = CODIGO_SEM_NOME;
    if (erro)
        avisar(QStringLiteral("runtime error %1 in %2 (code %3): %4")
                   .arg(erro->numero())
                   .arg(G_PROCEDIMENTO, G_COD_ERRO, erro->descricao()));
    else
        avisar(QStringLiteral("runtime error in %1 (code %2)").arg(G_PROCEDIMENTO, G_COD_ERRO));

    SessaoErro sessao;
    if (faseInicial(PRC)) {
        sessao = sessaoDoLogin(PRC);
    } else if (plataforma::ui::telaCarregada(QStringLiteral("ABERTURA"))) {
        sessao = sessaoDaJanelaPrincipal();
    } else {
        sessao = sessaoAntesDaJanelaPrincipal();
    }
    if (sessao.fecharSessao)
        tentar("closing the session row", [&] { FECHAR_LOG_USUARIO(QStringLiteral("MERIDANO"), sessao.cus); });

    long long nrErro = 0;
    tentar("writing the error log", [&] { nrErro = gravarErro(sessao, G_COD_ERRO, PSE, PRC); });
    FECHAR_CONEXAO();

    const QString dados = QString::number(nrErro) + QStringLiteral(" CODIGO ") + G_COD_ERRO + QStringLiteral(" -") +
                          G_PROCEDIMENTO;
    mensagem(QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + dados +
                 QString(51, QLatin1Char('#')) + QStringLiteral(" ERRO DE SISTEMA ") + QString(46, QLatin1Char('#')) +
                 QString(10, QLatin1Char('!')) + QString(39, QLatin1Char('?')) + QStringLiteral("!"),
             OK_SOMENTE | CRITICO, QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO"));
    mensagem(QStringLiteral("O SISTEMA MERIDANO VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") + dados +
                 QStringLiteral("- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO "
                                "PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
                                "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA MERIDANO !"),
             OK_SOMENTE | CRITICO, QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
    plataforma::sistema::encerrarPrograma();
}

}  // namespace core
