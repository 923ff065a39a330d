// A value typed that its column cannot hold (a text longer than its column, a number outside its
// range), on a real server in strict mode: the save does not end the program. The error trap undoes
// the action's unit of work, tells the user which value did not fit and what of the action was kept,
// and the screen stays with what was typed.

#include "support/suporte.h"

#include "platform/passo_codigo.h"

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Conexao;

namespace {

// A screen whose Salvar runs the body a test gives it inside its trap, as a handler's does.
class TelaValor : public Form {
public:
    TelaValor() : Form("SIS_FRMVALOR")
    {
        BtSalvar = criar<Botao>("BtSalvar");
        TXTNOME = criar<CaixaTexto>("TXTNOME");
        BtSalvar->Click = [this] { trap("K-0999-00080", "BtSalvar_Click", [this] { corpo(); }); };
    }
    Botao* BtSalvar;
    CaixaTexto* TXTNOME;
    std::function<void()> corpo;
};

class ValorNaoCabe : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        limpar();
    }
    static void limpar()
    {
        Conexao c = suporte::conexao();
        c.executar("CREATE TABLE IF NOT EXISTS tst_valor (ID INT PRIMARY KEY, NOME VARCHAR(5) NULL, N TINYINT NULL) "
                   "ENGINE=InnoDB");
        c.executar("DELETE FROM tst_valor");
        c.fechar();
    }
    static void inserir(int id, const QString& nome, int n)
    {
        Conexao c = suporte::conexao();
        c.executar("INSERT INTO tst_valor (ID, NOME, N) VALUES (?, ?, ?)", {id, nome, n});
        c.fechar();
    }
    static QStringList linhas()
    {
        QStringList r;
        for (auto rs = suporte::consultar("SELECT ID FROM tst_valor ORDER BY ID"); !rs.eof(); rs.moveNext())
            r << rs.campo(0).texto();
        return r;
    }
};

TEST_F(ValorNaoCabe, ASaveWithAValueItsColumnCannotHoldSaysWhichAndKeepsTheScreen)
{
    struct Caso {
        const char* nome;
        std::function<void(TelaValor&)> corpo;
        QString mensagem;
        QStringList linhas;  // what the table holds afterwards
    };
    const Caso casos[] = {
        {"a text too long inside a unit of work",
         [](TelaValor& t) {
             db::UnidadeTrabalho unidade;
             inserir(1, QStringLiteral("ABC"), 1);
             inserir(2, t.TXTNOME->text(), 2);
             unidade.commit();
         },
         QStringLiteral("O TEXTO INFORMADO PARA NOME TEM MAIS CARACTERES DO QUE O CAMPO ACEITA. NADA DESTA AÇÃO FOI "
                        "GRAVADO (K-0999-00080 - BtSalvar_Click). A TELA CONTINUA ABERTA: CORRIJA O VALOR E FAÇA DE "
                        "NOVO."),
         {}},
        {"a number out of range in a step of its own",
         [](TelaValor&) {
             db::UnidadeTrabalho unidade;
             inserir(1, QStringLiteral("ABC"), 1);
             passoComCodigo("K-0999-00081", "GRAVAR_QTDE", [] { inserir(2, QStringLiteral("DE"), 300); });
             unidade.commit();
         },
         QStringLiteral("O NUMERO INFORMADO PARA N ESTÁ FORA DO QUE O CAMPO ACEITA. NADA DESTA AÇÃO FOI GRAVADO "
                        "(K-0999-00081 - GRAVAR_QTDE). A TELA CONTINUA ABERTA: CORRIJA O VALOR E FAÇA DE NOVO."),
         {}},
        {"a text too long after a write outside any unit",
         [](TelaValor& t) {
             inserir(1, QStringLiteral("ABC"), 1);
             inserir(2, t.TXTNOME->text(), 2);
         },
         QStringLiteral("O TEXTO INFORMADO PARA NOME TEM MAIS CARACTERES DO QUE O CAMPO ACEITA. A GRAVAÇÃO DE "
                        "K-0999-00080 - BtSalvar_Click NÃO FOI FEITA E NADA DELA FICOU GRAVADO; O QUE ESTA AÇÃO JÁ "
                        "TINHA GRAVADO ANTES DELA FICOU GRAVADO. A TELA CONTINUA ABERTA: CONFIRA OS DADOS ANTES DE "
                        "FAZER DE NOVO O QUE FALTOU."),
         {QStringLiteral("1")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpar();
        TelaValor& t = tela<TelaValor>();
        t.TXTNOME->setText(QStringLiteral("ABCDEFGH"));
        t.corpo = [&] { c.corpo(t); };
        // one box, the action's, and no error report ending the program
        mensagens.esperar(c.mensagem, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        suporte::clicar(t, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(linhas(), c.linhas);
        EXPECT_FALSE(db::UnidadeTrabalho::aberta());
        EXPECT_EQ(t.TXTNOME->text(), "ABCDEFGH") << "what was typed stays";
    }
}

}  // namespace
