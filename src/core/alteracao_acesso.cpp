#include "alteracao_acesso.h"

#include "auxiliar.h"
#include "conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

#include <QStringList>

namespace core {

using plataforma::db::Recordset;

namespace {

// Passwords of four digits that anyone would try first.
const QStringList SENHAS_TRIVIAIS = {QStringLiteral("0000"), QStringLiteral("1111"), QStringLiteral("9999"),
                                     QStringLiteral("1234")};

bool recusar(const QString& texto)
{
    plataforma::ui::mensagem(texto);
    return false;
}

using plataforma::regras::inteiroOuZero;

// Another active account logs in with this name, and the user's own active account does not
// hold it already. Names compare as the login compares them (the column's collation).
bool nomeDeOutraConta(const QString& USUARIO, long long CUS)
{
    G_SQL =
        QStringLiteral("SELECT 1 FROM SISINI_ACESSO WHERE USUARIO = ? AND SIT_REG = 'E' AND NOT (CUS <=> ?) LIMIT 1");
    if (G_CONEXAO.consultar(G_SQL, {USUARIO, CUS}).eof()) return false;
    G_SQL = QStringLiteral("SELECT 1 FROM SISINI_ACESSO WHERE USUARIO = ? AND SIT_REG = 'E' AND CUS = ? LIMIT 1");
    return G_CONEXAO.consultar(G_SQL, {USUARIO, CUS}).eof();
}

// Why the user may not take the access level (2 functional, 3 supervisor): not an employee, or
// no live supervisor row for the user's party; empty when he may. On the open connection.
QString recusaDoNivel(long long CUS, int NIVEL)
{
    G_SQL = QStringLiteral("SELECT CRS, IDtRS FROM SIS_SRS_USUARIO WHERE CUS = ? AND SIT_REG = 'E'");
    const Recordset usuario = G_CONEXAO.consultar(G_SQL, {CUS});
    const long long crs = inteiroOuZero(usuario, "CRS");
    const long long tipo = inteiroOuZero(usuario, "IDtRS");
    if ((NIVEL == 2 || NIVEL == 3) && tipo != 3) return MSG_NAO_FUNCIONARIO;
    if (NIVEL == 3) {
        G_SQL = QStringLiteral("SELECT CRS FROM SIS_SRS_SUPERVISOR WHERE CRS = ? AND SIT_REG = 'E'");
        if (G_CONEXAO.consultar(G_SQL, {crs}).eof()) return MSG_SEM_CADASTRO_SUPERVISOR;
    }
    return {};
}

}  // namespace

QString RECUSA_NIVEL_SUPERVISOR(long long CUS)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    return recusaDoNivel(CUS, 3);
}

bool MESMA_PESSOA(long long A, long long B)
{
    if (A == B) return true;
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT 1 FROM SIS_SRS_USUARIO A JOIN SIS_SRS_USUARIO B ON B.cRS = A.cRS AND B.IDtRS <=> A.IDtRS "
        "WHERE A.CUS = ? AND B.CUS = ? AND A.cRS <> 0 LIMIT 1");
    return !G_CONEXAO.consultar(G_SQL, {A, B}).eof();
}

QString RECUSA_AUTORIZACAO(long long CUS, long long SOLICITANTE)
{
    const QString recusa = RECUSA_NIVEL_SUPERVISOR(CUS);
    if (!recusa.isEmpty()) return recusa;
    return MESMA_PESSOA(CUS, SOLICITANTE) ? MSG_AUTORIZACAO_PROPRIA : QString();
}

bool VALIDAR_ALTERACAO_ACESSO(int MODO, const QString& SENHA, const QString& USUARIO, long long CUS, int NIVEL)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    QString senha = SENHA;

    if (MODO == ALTERACAO_ACESSO_2030 || MODO == ALTERACAO_ACESSO_2032 || MODO == ALTERACAO_ACESSO_SENHA) {
        if (USUARIO.size() < 3) return recusar(MSG_USUARIO_INVALIDO);
        if (senha.size() < 3) return recusar(MSG_SENHA_INVALIDA);  // counted as typed

        const QString embaralhada = EMBARALHAR_SENHA(senha);  // trims `senha`
        G_SQL = QStringLiteral(
            "SELECT ACESSO, CUS FROM SISINI_ACESSO WHERE USUARIO = ? AND ACESSO = ? AND CUS = ? AND SIT_REG = 'E'");
        const Recordset rs = G_CONEXAO.consultar(G_SQL, {USUARIO, embaralhada, CUS});
        if (!rs.eof()) {
            // The server compares without regard to case; the password itself compares exactly.
            if (rs.campo(QStringLiteral("ACESSO")).texto() == embaralhada) return recusar(MSG_SENHA_NAO_PERMITIDA);
            if (MODO == ALTERACAO_ACESSO_2030) return recusar(MSG_USUARIO_JA_EXISTE);
            if (MODO == ALTERACAO_ACESSO_2032 && inteiroOuZero(rs, "CUS") != CUS) return recusar(MSG_USUARIO_JA_EXISTE);
        }
        if (nomeDeOutraConta(USUARIO, CUS)) return recusar(MSG_USUARIO_JA_EXISTE);
    } else if (MODO == ALTERACAO_ACESSO_NIVEL) {
        G_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E'");
        if (G_CONEXAO.consultar(G_SQL, {CUS}).eof()) return recusar(MSG_SEM_CADASTRO_SENHA);

        if (const QString recusa = recusaDoNivel(CUS, NIVEL); !recusa.isEmpty()) return recusar(recusa);
    }

    if (SENHAS_TRIVIAIS.contains(senha)) return recusar(MSG_SENHA_FRACA);
    return true;
}

void GRAVAR_ACESSO_VERIFICADO(long long CUS, const QString& USUARIO_VERIFICADO, const QString& ACESSO_VERIFICADO,
                              const QString& NOVO_USUARIO, const QString& NOVO_ACESSO, const QString& HOJE)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL =
        "SELECT CUS FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E' AND USUARIO = ? AND ACESSO = ? "
        "FOR UPDATE";
    if (G_CONEXAO.consultar(G_SQL, {CUS, USUARIO_VERIFICADO, ACESSO_VERIFICADO}).eof())
        throw plataforma::ErroExecucao(3021,
                                       "The verified account is no longer active with that login name and password");
    G_SQL =
        "UPDATE SISINI_ACESSO SET ACESSO = ?, USUARIO = ?, DT_ATUA = ? "
        "WHERE CUS = ? AND SIT_REG = 'E' AND USUARIO = ? AND ACESSO = ?";
    G_CONEXAO.executar(G_SQL, {NOVO_ACESSO, NOVO_USUARIO, HOJE, CUS, USUARIO_VERIFICADO, ACESSO_VERIFICADO});
}

void GRAVAR_REGISTRO_USUARIO(long long CUS, const QString& STATUS)
{
    const QString status = STATUS.trimmed();
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    if (status.isEmpty()) {
        G_SQL = "UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E' WHERE CUS = ? AND SIT_REG = 'E'";
        G_CONEXAO.executar(G_SQL, {CUS});
    } else {
        G_SQL = "UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E', SPS = ? WHERE CUS = ? AND SIT_REG = 'E'";
        G_CONEXAO.executar(G_SQL, {auxiliar::numeroDoTexto(status), CUS});
    }
}

}  // namespace core
