/*
 * Compares the version of the running program with the one registered for a module, and reads or
 * writes the rows that tell when a version was registered or installed. Each query puts its text
 * in the shared G_SQL and runs on G_CONEXAO while a ConexaoDoEscopo for the named database is in
 * scope. VERIFICAR_VERSAO_MODULO may write as well as read: a program newer than the registration
 * within the same major number updates it. The two BUSCAR functions differ in table, database and
 * key and leave the reading to dataHoraAtualizacao, so they must fill G_SQL before calling it.
 */
#include "versao_modulo.h"

#include "conexao.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/mensagem.h"

using namespace plataforma;

namespace core {

QString VERIFICAR_VERSAO_MODULO(const QString& CMS, long long CUS)
{
    const long long maior = sistema::versaoMajor(), menor = sistema::versaoMinor(), rev = sistema::versaoRevisao();
    const long long modulo = Valor(CMS).inteiro();

    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = "SELECT MAIOR, MENOR, REV FROM meridano18_modulo_renovadr WHERE CMS = ? AND SIT_REG = 'E'";
    db::Recordset rs = G_CONEXAO.consultar(G_SQL, {modulo});
    // Without a registered row these stay 0, so a program whose major number is not 0 gets "SIM"
    // and nothing is written.
    long long rMaior = 0, rMenor = 0, rRev = 0;
    if (!rs.eof()) {
        // a registered version without its numbers is an error of the registration
        for (const char* c : {"MAIOR", "MENOR", "REV"})
            if (rs.campo(c).ehNulo()) throw ErroExecucao(94, "Invalid use of Null");
        rMaior = rs.campo("MAIOR").inteiro();
        rMenor = rs.campo("MENOR").inteiro();
        rRev = rs.campo("REV").inteiro();
    }

    QString resposta;
    // The numbers are compared from major to revision and the first difference decides. Registered
    // 2.4.9 against a running 2.5.0 gives "ATUALIZAR", though 9 is above 0; registered 2.6.0
    // against 2.5.3 gives "SIM". A different major number gives "SIM" in either direction, so a
    // new major version does not register itself here.
    if (rMaior != maior) resposta = "SIM";
    else if (rMenor != menor) resposta = rMenor < menor ? "ATUALIZAR" : "SIM";
    else if (rRev != rev) resposta = rRev < rev ? "ATUALIZAR" : "SIM";
    else resposta = "ATUALIZADO-OK";

    if (resposta == QLatin1String("ATUALIZAR")) {
        // One clock reading serves both statements, so the module's row and its history row carry
        // the same date and time.
        const QDateTime agora = sistema::agora();
        db::UnidadeTrabalho unidade;
        G_SQL =
            "UPDATE meridano18_modulo_renovadr SET MAIOR = ?, MENOR = ?, REV = ?, CF_ATUA = ?, DT_ATUA = ?, "
            "HR_ATUA = ? WHERE CMS = ? AND SIT_REG = 'E'";
        G_CONEXAO.executar(G_SQL, {maior, menor, rev, CUS, agora.date(), agora.time(), modulo});
        G_SQL =
            "INSERT INTO meridano18_modulo_renovadr_atualizacao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, "
            "HR_ATUA, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')";
        G_CONEXAO.executar(G_SQL, {modulo, maior, menor, rev, CUS, agora.date(), agora.time()});
        unidade.commit();
        ui::mensagem(
            QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - MERIDANO18 Versão Anterior >> "
                           "%1.%2.%3 Nova Versao %4.%5.%6")
                .arg(rMaior)
                .arg(rMenor)
                .arg(rRev)
                .arg(maior)
                .arg(menor)
                .arg(rev));
    }
    return resposta;
}

namespace {

// "dd/mm/yyyy - hh:mm:ss" of the first row's DT_ATUA and HR_ATUA; a Null part shows empty.
QString dataHoraAtualizacao(const QString& banco, const Parametros& valores)
{
    ConexaoDoEscopo conexao(banco);
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    // No row gives "", while a row with both parts Null gives " - ", so a caller can tell the two
    // apart.
    if (rs.eof()) return {};
    const Valor& data = rs.campo("DT_ATUA");
    const Valor& hora = rs.campo("HR_ATUA");
    const QString d = data.ehNulo() ? QString() : data.data().toString("dd/MM/yyyy");
    const QString h = hora.ehNulo() ? QString() : hora.hora().toString("HH:mm:ss");
    return d + " - " + h;
}

}  // namespace

QString BUSCAR_ATUALIZACAO_MODULO(const VersaoModulo& VERSAO)
{
    G_SQL =
        "SELECT DT_ATUA, HR_ATUA FROM meridano18_modulo_renovadr "
        "WHERE SIT_REG = 'E' AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ?";
    return dataHoraAtualizacao("MERIDANO_DOC", {VERSAO.MAIOR, VERSAO.MENOR, VERSAO.REV, VERSAO.CMS});
}

QString BUSCAR_ATUALIZACAO_ESTACAO(const VersaoModulo& VERSAO, long long cCUMRD)
{
    G_SQL =
        "SELECT DT_ATUA, HR_ATUA FROM meridano_computador_renovadr "
        "WHERE SIT_REG = 'E' AND MAIOR = ? AND MENOR = ? AND REV = ? AND CMS = ? AND cCUMRD = ?";
    return dataHoraAtualizacao("MERIDANO", {VERSAO.MAIOR, VERSAO.MENOR, VERSAO.REV, VERSAO.CMS, cCUMRD});
}

void GRAVAR_ATUALIZACAO_ESTACAO(const QString& cCUMRD, const QString& CMS, const QString& MAIOR, const QString& MENOR,
                                const QString& REVISAO, const QString& CUS)
{
    // Blank text becomes Null before the subtraction, so an empty revision does not turn into -1;
    // a revision of "13" is stored as 12.
    auto numeroOuNulo = [](const QString& t, long long menos = 0) {
        return t.trimmed().isEmpty() ? Valor() : Valor(Valor(t).inteiro() - menos);
    };
    const QDateTime agora = sistema::agora();
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL =
        "INSERT INTO meridano18_modulo_renovadr_ad (cCUMRD, CMS, MAIOR, MENOR, REV, CF_EM, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 896, 'E')";
    G_CONEXAO.executar(G_SQL, {numeroOuNulo(cCUMRD), numeroOuNulo(CMS), numeroOuNulo(MAIOR), numeroOuNulo(MENOR),
                               numeroOuNulo(REVISAO, 1), numeroOuNulo(CUS), agora.date(), agora.time()});
}

}  // namespace core
