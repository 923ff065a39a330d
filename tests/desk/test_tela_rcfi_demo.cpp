// The demo installation's failure reports: from the main window's RCFI button the demo user files
// a report on a process of the documentation tree and consults it, and an earlier one, by number.

#include "support/suporte.h"

#include "desk/SIS_FRMRCFI.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMRCFI;

namespace {

// Fixture on the demo data: it registers the desk and core screens, opens the main window and then
// puts the demo user in the session, so a test starts at the RCFI button with the user already
// set.
class TelaRcfiDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal("1");
        // The session is changed in a local copy, so the two new values count only once
        // DEFINIR_SESSAO gets the copy back. The other fields keep what the session held after
        // janelaPrincipal.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        s.CMS = "11";
        core::DEFINIR_SESSAO(s);
    }
};

TEST_F(TelaRcfiDemo, TheDemoUserFilesAReportAndConsultsItByItsNumber)
{
    clicar(Registro::tela<core::ABERTURA>(), "BTRCFI");
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_TRUE(telas.aberturas()[0].modal);
    // The cast is unchecked: the name asked for must be the one SIS_FRMRCFI is registered under.
    auto& t = static_cast<SIS_FRMRCFI&>(Registro::telaPorNome("SIS_FRMRCFI"));
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"CONSULTAR RCFI", "POSICIONAR RCFI", "SOLICITAR RCFI"}));
    EXPECT_FALSE(t.visivel("BTPOSICAO"));

    escolherTexto(t, "CMBSEL", "SOLICITAR RCFI");
    escolherTexto(t, "CMBTIPO_RCFI", "IMPLANTAR");
    EXPECT_EQ(t.CMBMODULO->text(), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(itensCombo(t, "CMBDOC_AST"), QStringList({"RECEBIMENTO", QStringLiteral("SERVIÇO"), "SISTEMA MERIDANO"}));
    escolherTexto(t, "CMBDOC_AST", "SISTEMA MERIDANO");
    escolherTexto(t, "CMBDOC_TOPICO", "ACESSO E AJUDA");
    EXPECT_TRUE(itensCombo(t, "CMBDOC_PROCEDIMENTO").contains("TELA PRINCIPAL"));
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "TELA PRINCIPAL");
    escolherTexto(t, "CMBPROCESSOS", "PRINCIPAL");
    digitar(t, "TXTTITULO_RCFI", "RELOGIO DA TELA");
    digitar(t, "TXTDETALHE_RCFI", "MOSTRAR OS SEGUNDOS NO RELOGIO");
    // The protocol number is worked out before the report is stored, because the expected message
    // quotes it and has to be announced before the click. With 7 as the highest RCFI the new
    // report is expected as 8; run after BTCONFIRMAR, the same query would give 9.
    const long long numero = consultar("SELECT MAX(RCFI) + 1 AS N FROM meridano_rcfi")["N"].inteiro();
    mensagens.esperar(
        QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO "
                       "SEU PROTOCOLO >>> %1- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE "
                       "TECNICO DO MERIDANO")
            .arg(numero),
        INFORMACAO, QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
    clicar(t, "BTCONFIRMAR");
    // The stored row is checked by its codes, not by the texts chosen, and a count of 1 fails on a
    // missing report as well as on a doubled one.
    EXPECT_EQ(contar("meridano_rcfi", "RCFI = ? AND IDtRCFI = 2 AND PSE = 9951 AND CUS = 1 AND SPS = 970", {numero}),
              1);

    clicar(t, "BTCSTA");
    digitar(t, "TXTNUMERO", QString::number(numero));
    // 13 is the key code of Enter, which looks up the number typed.
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.TXTTITULO_RCFI->text(), "RELOGIO DA TELA");
    EXPECT_EQ(t.CMBPROCESSOS->text(), "PRINCIPAL");
    EXPECT_EQ(t.LBLSTATUSMERIDANO->text(), "RCFI REGISTRADA");

    // the demo's concluded report shows its answer
    clicar(t, "BtCancelar");
    clicar(t, "BTCSTA");
    digitar(t, "TXTNUMERO", "2");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.CMBPOSICAO_TEC->text(), "ORIENTADO");
    EXPECT_EQ(t.CMBJUSTIFICATIVA_RCFI->text(), "PROCESSO DOCUMENTADO");
    EXPECT_EQ(t.LBLSTATUSMERIDANO->text(), "PROCESSO FINALIZADO");
}

}  // namespace
