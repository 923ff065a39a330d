// The defect register driven from the main window's "CADASTRO DEFEITO": the list of every
// defect, a new defect through the catalogue's inclusion process (or "Novo"), its checks, a row
// picked, altered and deleted, and the guard that keeps a defect an active ticket names.

#include "bancada_teste.h"
#include "support/oficina_ficha.h"

#include "service/intake/DEREC_FRMFICHA_ENTRADA.h"
#include "service/intake/KORVANTE_FRMCADASTRO_DEFEITO.h"
#include "service/intake/cadastro_defeito.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMCADASTRO_DEFEITO;

namespace {

// Drives the defect register through its own controls and checks the outcome both on the screen
// and in the os_defeito table. The screen tests open it through the main window's menu and read
// its grid with two helpers that share one layout: row 0 is the header and column 0 the defect's
// code. Expected boxes are queued in mensagens before the click that raises them. The checks rest
// on three seeded defects with codes 1, 2 and 5, so a change to those rows changes the expected
// lists and the next code. The last test calls the insert function directly, without the screen.
const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

class Defeitos : public bancada::Teste {
protected:
    KORVANTE_FRMCADASTRO_DEFEITO& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNUCADDEFE"));
        return tela<KORVANTE_FRMCADASTRO_DEFEITO>();
    }

    // The list's rows: code, name, equipment, class.
    static QStringList lista(const KORVANTE_FRMCADASTRO_DEFEITO& t)
    {
        QStringList r;
        // Reading starts below the header, so a register without defects gives an empty list.
        for (int l = 1; l < t.GRIDCADASTRO->Rows(); ++l) {
            QStringList celulas;
            for (int c = 0; c < 4; ++c) celulas << t.GRIDCADASTRO->TextMatrix(l, c);
            r << celulas.join('|');
        }
        return r;
    }

    // Looks the row up by its code at the time of the call, because a save or a deletion reloads
    // the list and can move a defect to another row.
    static int linhaDe(const KORVANTE_FRMCADASTRO_DEFEITO& t, const QString& cdef)
    {
        for (int l = 1; l < t.GRIDCADASTRO->Rows(); ++l)
            if (t.GRIDCADASTRO->TextMatrix(l, 0) == cdef) return l;
        // ADD_FAILURE marks the test as failed but does not stop it, so a row number still has to
        // be returned; 1 is the first row below the header.
        ADD_FAILURE() << "no row of defect " << cdef.toStdString();
        return 1;
    }
};

TEST_F(Defeitos, TheRegisterListsEveryDefectAndEntersANewOne)
{
    // The form name set here is the one the test expects back in G_FORM_ATUAL after BtSair.
    G_FORM_ATUAL = QStringLiteral("ABERTURA");
    G_CONTEXTO = QStringLiteral("ABERTURA");
    KORVANTE_FRMCADASTRO_DEFEITO& t = abrir();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DA TABELA DE DEFEITO");
    EXPECT_EQ(t.LBLFORMULARIO->text(), "CADASTRO DEFEITO");
    EXPECT_EQ(t.LBLSELECAO->text(), "CADASTRO DE DEFEITO");
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
    EXPECT_EQ(lista(t),
              QStringList({"1|NAO IMPRIME|IMPRESSORA|2", "2|TELA AZUL|MICROCOMPUTADOR|6", "5|SEM VIDEO|NOTEBOOK|7"}))
        << "every defect, the retired one too";
    EXPECT_TRUE(t.visivel("BtSair"));
    EXPECT_FALSE(t.visivel("BtSalvar"));
    EXPECT_FALSE(t.visivel("BTNOVO")) << "the catalogue has an inclusion process";
    EXPECT_FALSE(t.visivel("FRACADASTRO"));

    escolherTexto(t, "CMBSEL", "INCLUIR DEFEITO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(t.LBLPSE->text(), "7401");
    EXPECT_TRUE(t.visivel("FRACADASTRO"));
    EXPECT_FALSE(t.visivel("GRIDCADASTRO"));
    EXPECT_TRUE(t.visivel("BtSalvar"));
    EXPECT_TRUE(t.visivel("BTCancel"));
    // the process frame is hidden: the include's own line says what it waits for
    EXPECT_TRUE(t.visivel("LBLAJUDA_CADASTRO"));
    EXPECT_EQ(t.legenda("LBLAJUDA_CADASTRO"), QStringLiteral("INFORME A DESCRIÇÃO DO DEFEITO E TECLE SALVAR"));
    EXPECT_EQ(t.CMBEQUIPAMENTO->ListCount(), 3);
    EXPECT_EQ(t.CMBCLASSE->ListCount(), 3);

    // the checks, in their order
    mensagens.esperar(QStringLiteral("É Obrigatório a Descrição do GRUPO !"), OK_SOMENTE | INFORMACAO, ATENCAO);
    // Each refused save keeps the entries made so far, so filling one more field is enough to
    // reach the next check: description, then equipment, then class.
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.controleComFoco(), t.TXTDESCRICAO);
    // Lower-case typing ends up in capitals: the ticket's combo at the end of this test offers the
    // defect as NAO LIGA.
    digitar(t, "TXTDESCRICAO", "nao liga");
    mensagens.esperar(QStringLiteral("É OBRIGATORIO INFORMAR O TIPO DE EQUIPAMENTO !"), OK_SOMENTE | INFORMACAO,
                      ATENCAO);
    clicar(t, "BtSalvar");
    escolherTexto(t, "CMBEQUIPAMENTO", "IMPRESSORA");
    // Picking a name puts its code in this label, and the saved row carries the same code:
    // IMPRESSORA gives 1 here and EQP 1 in the table.
    EXPECT_EQ(t.LBLCODEQPTO->text(), "1");
    mensagens.esperar(QStringLiteral("É OBRIGATORIO INFORMAR A CLASSE DO EQUIPAMENTO !"), OK_SOMENTE | INFORMACAO,
                      ATENCAO);
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.controleComFoco(), t.CMBCLASSE);
    escolherTexto(t, "CMBCLASSE", "2");
    clicar(t, "BtSalvar");

    const db::Recordset d = consultar("SELECT * FROM os_defeito WHERE NOME_DEFEITO = 'NAO LIGA'");
    ASSERT_EQ(d.recordCount(), 1);
    // The seeded codes are 1, 2 and 5, so the highest plus one is 6, while a code taken from the
    // number of rows would have been 4.
    EXPECT_EQ(d["CDEF"].inteiro(), 6) << "the highest code plus one";
    EXPECT_EQ(d["EQP"].inteiro(), 1);
    EXPECT_EQ(d["CLPROD"].inteiro(), 2);
    EXPECT_EQ(d["SIT_REG"].texto(), "E") << "offered by the ticket";
    // A successful save takes the screen back to its starting state with the list reloaded, three
    // seeded rows and the new one, and the entries locked.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(lista(t).size(), 4);
    EXPECT_FALSE(t.habilitado("TXTDESCRICAO"));

    clicar(t, "BtSair");
    EXPECT_EQ(G_FORM_ATUAL, "ABERTURA");

    // the goods-in ticket offers it, and not the retired one
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNUFICHAENTRADA"));
    auto& ficha = tela<service::DEREC_FRMFICHA_ENTRADA>();
    escolherTexto(ficha, "CMBSEL", "CONSULTAR FICHA DE ENTRADA");
    digitar(ficha, "TXTNUMERO", "4711");
    // 13 is the Enter key; the ticket is called up with it before its defect combo is read.
    teclar(ficha, "TXTNUMERO", 13);
    QStringList oferecidos;
    for (int i = 0; i < ficha.CMBDEFEITO->ListCount(); ++i) oferecidos << ficha.CMBDEFEITO->itemText(i);
    // The names come in alphabetical order, which puts the new defect, code 6, between codes 1 and
    // 2.
    EXPECT_EQ(oferecidos, QStringList({"NAO IMPRIME", "NAO LIGA", "TELA AZUL"}));
}

TEST_F(Defeitos, APickedDefectIsAlteredOrDeleted)
{
    KORVANTE_FRMCADASTRO_DEFEITO& t = abrir();
    clicarGrade(t, "GRIDCADASTRO", 0, 1);
    EXPECT_FALSE(t.visivel("BtAlterar")) << "the header row picks nothing";

    clicarGrade(t, "GRIDCADASTRO", linhaDe(t, "2"), 0);
    EXPECT_EQ(t.LBLCODIGO->text(), "2");
    EXPECT_EQ(t.TXTDESCRICAO->text(), "TELA AZUL");
    EXPECT_EQ(t.CMBEQUIPAMENTO->text(), "MICROCOMPUTADOR");
    EXPECT_EQ(t.LBLCODEQPTO->text(), "2");
    EXPECT_EQ(t.LBLCODCLASSE->text(), "6");
    EXPECT_TRUE(t.visivel("BtExcluir"));
    EXPECT_TRUE(t.visivel("BtAlterar"));

    clicar(t, "BtAlterar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
    EXPECT_EQ(t.TXTDESCRICAO->text(), "TELA AZUL") << "the picked values stay";
    // ALTERAR keeps the picked text in the field, so it is cleared to leave just the new name
    // there.
    t.TXTDESCRICAO->clear();
    digitar(t, "TXTDESCRICAO", "tela azul na partida");
    escolherTexto(t, "CMBEQUIPAMENTO", "NOTEBOOK");
    clicar(t, "BtSalvar");
    const db::Recordset d = consultar("SELECT * FROM os_defeito WHERE CDEF = 2");
    EXPECT_EQ(d["NOME_DEFEITO"].texto(), "TELA AZUL NA PARTIDA");
    EXPECT_EQ(d["EQP"].inteiro(), 3);
    // The class was not touched after the pick, so its 6 has to survive the save, while the new
    // equipment moves EQP from 2 to 3.
    EXPECT_EQ(d["CLPROD"].inteiro(), 6);

    // No deletes nothing and still empties the fields
    clicarGrade(t, "GRIDCADASTRO", linhaDe(t, "2"), 1);
    mensagens.esperar(QStringLiteral("Deseja Realmente Excluir esse Defeito ?"), SIM_NAO, QStringLiteral("ATENÇÃO !"),
                      RESP_NAO);
    clicar(t, "BtExcluir");
    EXPECT_EQ(contar("os_defeito", "CDEF = 2"), 1);
    EXPECT_EQ(t.LBLCODIGO->text(), "");
    EXPECT_EQ(t.TXTDESCRICAO->text(), "");

    // a defect an active ticket names stays
    clicarGrade(t, "GRIDCADASTRO", linhaDe(t, "1"), 1);
    // No answer is given here, and the box then lets the deletion go on: the guard's box comes
    // second, after the confirmation.
    mensagens.esperar(QStringLiteral("Deseja Realmente Excluir esse Defeito ?"), SIM_NAO, QStringLiteral("ATENÇÃO !"));
    mensagens.esperar(
        QStringLiteral("EXISTE NO SISTEMA FICHAS DE ENTRADA ATIVAS CADASTRADAS COM ESTE DEFEITO ,POR "
                       "FAVOR ALTERE PRIMEIRO A FICHA DE ENTRADA PARA DEPOIS EXCLUIR O DEFEITO"));
    clicar(t, "BtExcluir");
    EXPECT_EQ(contar("os_defeito", "CDEF = 1"), 1);

    clicarGrade(t, "GRIDCADASTRO", linhaDe(t, "2"), 1);
    mensagens.esperar(QStringLiteral("Deseja Realmente Excluir esse Defeito ?"), SIM_NAO, QStringLiteral("ATENÇÃO !"));
    clicar(t, "BtExcluir");
    // The same steps without a guard box queued: defect 2 is deleted, and the reloaded list keeps
    // the other two rows.
    EXPECT_EQ(contar("os_defeito", "CDEF = 2"), 0);
    EXPECT_EQ(lista(t), QStringList({"1|NAO IMPRIME|IMPRESSORA|2", "5|SEM VIDEO|NOTEBOOK|7"}));
}

TEST_F(Defeitos, WithoutAnInclusionProcessTheNewButtonEntersANewDefect)
{
    // 7401 is the inclusion process the first test reads in LBLPSE. It is retired before the
    // screen opens, since whether BTNOVO is offered already shows on opening.
    executar("UPDATE meridano_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 7401");
    KORVANTE_FRMCADASTRO_DEFEITO& t = abrir();
    // Picking defect 1 first loads its equipment code, which gives BTNOVO and the save something
    // they must not carry over to the new defect.
    clicarGrade(t, "GRIDCADASTRO", linhaDe(t, "1"), 1);
    ASSERT_TRUE(t.visivel("BTNOVO"));
    clicar(t, "BTNOVO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(t.TXTDESCRICAO->text(), "") << "a new defect starts empty";
    EXPECT_EQ(t.LBLCODIGO->text(), "");
    digitar(t, "TXTDESCRICAO", "SEM SOM");
    // A name that matches no type still passes the check for a missing equipment, because the
    // entry is not empty; the row is then saved with a null EQP.
    digitar(t, "CMBEQUIPAMENTO", "TIPO NENHUM");  // typed: no such type
    digitar(t, "CMBCLASSE", "6");
    clicar(t, "BtSalvar");
    const db::Recordset d = consultar("SELECT * FROM os_defeito WHERE CDEF = 6");
    EXPECT_EQ(d["NOME_DEFEITO"].texto(), "SEM SOM");
    EXPECT_TRUE(d["EQP"].ehNulo()) << "no code of an earlier pick";
    EXPECT_EQ(d["CLPROD"].inteiro(), 6);

    clicar(t, "BTCancel");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(Defeitos, NewCodesFollowTheHighest)
{
    using service::defeito::INCLUIR_DEFEITO;
    // The return value is the new code, 5 plus one. The empty equipment and class are accepted at
    // this level; the obligatory fields are refused by the screen.
    EXPECT_EQ(INCLUIR_DEFEITO({QStringLiteral("A"), QString(), QString()}), 6);
    executar("DELETE FROM os_defeito");
    // With the table empty there is no highest code, and numbering starts at 1.
    EXPECT_EQ(INCLUIR_DEFEITO({QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2")}), 1);
    EXPECT_EQ(INCLUIR_DEFEITO({QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2")}), 2)
        << "two defects may share a name";
}

}  // namespace
