#include "versao_modulo.h"

#include "conexao.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/ui.h"

using namespace plataforma;

namespace core {

QString VERIFICAR_VERSAO_MODULO(const QString& CMS, long long CUS)
{
    const long long maior = sistema::versaoMajor(), menor = sistema::versaoMinor(), rev = sistema::versaoRevisao();
    const long long modulo = Valor(CMS).inteiro();

    ABRIR_CONEXAO("MERIDANO_DOC");
    G_SQL = "SELECT MAIOR, MENOR, REV FROM meridano18_modulo_renovadr WHERE CMS = ? AND SIT_REG = 'E'";
    db::Recordset rs = G_CONEXAO.consultar(G_SQL, {modulo});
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
    if (rMaior != maior) resposta = "SIM";
    else if (rMenor != menor) resposta = rMenor < menor ? "ATUALIZAR" : "SIM";
    else if (rRev != rev) resposta = rRev < rev ? "ATUALIZAR" : "SIM";
    else resposta = "ATUALIZADO-OK";

    if (resposta == QLatin1String("ATUALIZAR")) {
        const QDateTime agora = sistema::agora();
        db::UnidadeTrabalho unidade;
        G_SQL = "UPDATE meridano18_modulo_renovadr SET MAIOR = ?, MENOR = ?, REV = ?, CF_ATUA = ?, DT_ATUA = ?, "
                "HR_ATUA = ? WHERE CMS = ? AND SIT_REG = 'E'";
        G_CONEXAO.executar(G_SQL, {maior, menor, rev, CUS, agora.date(), agora.time(), modulo});
        G_SQL = "INSERT INTO meridano18_modulo_renovadr_atualizacao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, "
                "HR_ATUA, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')";
        G_CONEXAO.executar(G_SQL, {modulo, maior, menor, rev, CUS, agora.date(), agora.time()});
        unidade.commit();
        FECHAR_CONEXAO();
        ui::mensagem(QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - MERIDANO18 Versão Anterior >> "
                                    "%1.%2.%3 Nova Versao %4.%5.%6")
                         .arg(rMaior)
                         .arg(rMenor)
                         .arg(rRev)
                         .arg(maior)
                         .arg(menor)
                         .arg(rev));
        return resposta;
    }
    FECHAR_CONEXAO();
    return resposta;
}

}  // namespace core
