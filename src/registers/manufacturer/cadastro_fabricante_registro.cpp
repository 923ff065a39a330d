// The record side of the manufacturer register: the checks before a save and while typing, the
// save and the deletion.

#include "ESTOQUE_FRMCADASTRO_FABRICANTE.h"

#include "fabricante.h"

#include "services/documentos.h"
#include "services/guardas_exclusao.h"
#include "platform/cifra.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString NOME_REPETIDO = QStringLiteral(
    "EXISTE NO SISTEMA OUTRO FABRICANTE CADASTRADO COM ESTE MESMO NOME,POR FAVOR VERIFIQUE SE O FABRICANTE QUE VOCE "
    "DESEJA CADASTRAR ,JA NÃO SE ENCONTRA SE CADASTRADO");

}  // namespace

void ESTOQUE_FRMCADASTRO_FABRICANTE::CONSISTE()
{
    trap("E-0024-00007", "CONSISTE", [this] {
        // Clearing the flag first keeps the refusal of an earlier attempt from stopping this one.
        // BtSalvar_Click reads it after this method returns and goes no further when it holds
        // "VER".
        G_VER.clear();
        const std::pair<CaixaTexto*, const char*> obrigatorios[] = {
            {TXTNOMEFORN, "É Obrigatório Informar o Nome do Fabricante !"},
            {TXTCODIGOBARRA, "É Obrigatório Informar O CODIGO DE BARRA  do Fabricante !"},
            {TXTLUCROVDA, "É Obrigatório Informar O LUCRO DE VENDA DO FABRICANTE !"},
            {TXTLUCROREVDA, "É Obrigatório Informar O LUCRO DE REVENDA DO FABRICANTE !"},
        };
        // The first empty box in list order ends the check, so the user gets one warning at a time
        // and the checks below run with these four boxes filled.
        for (auto [caixa, aviso] : obrigatorios) {
            if (!caixa->text().isEmpty()) continue;
            recusar(QString::fromUtf8(aviso), TITULO_AVISO, caixa);
            return;
        }
        // the margins' columns, sis_produto_fabr.LC_VDA and LC_RVDA: DECIMAL(12,4)
        const regras::Coluna margem = regras::colunaDecimal(12, 4);
        // The sale margin is tested first; when it is refused, || skips the resale margin, which
        // then waits for the next attempt.
        if (!numeroValido(*this, TXTLUCROVDA, "L.VENDA %", margem) ||
            !numeroValido(*this, TXTLUCROREVDA, "L.REVENDA %", margem))
            return;
        // a change is checked against the other manufacturers, leaving itself out
        if (FABRICANTE_COM_NOME(TXTNOMEFORN->text(), chaveEmAlteracao(LBLcFABR))) {
            mensagem(NOME_REPETIDO);
            G_VER = "VER";
            SetFocus(TXTNOMEFORN);
            return;
        }
        // The query runs when a supplier is linked, since without one no link could clash. As the
        // last check it needs no return after setting the flag.
        if (fornecedorLigado() != 0 && FORNECEDOR_DE_OUTRO_FABRICANTE(LBLCRS->text(), chaveEmAlteracao(LBLcFABR))) {
            mensagem(
                QStringLiteral("EXISTE NO SISTEMA OUTRO FABRICANTE CADASTRADO COM ESTE FORNECEDOR -PORTANTO A "
                               "RELAÇÃO DE FORNECEDOR SELECIONADA NÃO E VALIDA"));
            G_VER = "VER";
        }
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::BtSalvar_Click()
{
    trap("E-0024-00103", "BtSalvar_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (!emAcao("INCLUIR") && !emAcao("ALTERAR")) return;
        if (!TXTSENHA->text().isEmpty() && !cifra::chaveInstalacao())
            mensagem(
                QStringLiteral("A SENHA INFORMADA NÃO FOI GRAVADA: ESTA INSTALAÇÃO NÃO TEM A CHAVE QUE PROTEGE "
                               "AS SENHAS. OS DEMAIS DADOS FORAM GRAVADOS."));
        GRAVAR_SIS_PRODUTO_FABR();
        // The flag is read a second time because GRAVAR_SIS_PRODUTO_FABR sets it when no code is
        // left. Returning here keeps BTCancel_Click from running after an inclusion that wrote
        // nothing.
        if (G_VER == QLatin1String("VER")) return;
        BTCancel_Click();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::GRAVAR_SIS_PRODUTO_FABR()
{
    trap("E-0024-00059", "GRAVAR_SIS_PRODUTO_FABR", [this] {
        DadosFabricante d;
        d.cFABR = LBLcFABR->text();
        d.FABRICANTE = TXTNOMEFORN->text();
        d.COD_BARRA = TXTCODIGOBARRA->text();
        d.LC_RVDA = TXTLUCROREVDA->text();
        d.LC_VDA = TXTLUCROVDA->text();
        d.LOGIN = TXTLOGIN->text();
        d.SENHA = TXTSENHA->text();
        d.SITE = TXTPAGINA->text();
        d.EMAIL = TXTEMail->text();
        d.CRS = LBLCRS->text();
        // Whatever is not a change goes on to the insert. BtSalvar_Click lets only INCLUIR and
        // ALTERAR through, and a new caller would have to make the same check.
        if (emAcao("ALTERAR")) {
            ALTERAR_FABRICANTE(d);
            return;
        }
        const auto cFABR = INCLUIR_FABRICANTE(d);
        if (!cFABR) {
            // every two-character code is taken: nothing was written
            mensagem(QStringLiteral("FAVOR ENTRAR EM CONTATO COM A VRAQ E SOLICITAR UMA NOVA CODIFICAÇÃO"));
            G_VER = "VER";
            return;
        }
        LBLcFABR->setText(QString::number(*cFABR));
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::BtExcluir_Click()
{
    trap("E-0024-00105", "BTEXCLUIR_Click", [this] {
        const int resposta =
            mensagem("Deseja Realmente Excluir esse FABRICANTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"));
        const auto cFABR = plataforma::regras::inteiro(LBLcFABR->text());
        // The key is tested first because the guard call dereferences it. The deletion also needs
        // the guard's consent and a yes to the question.
        if (!cFABR || !services::VERIFICAR_EXCLUSAO_FABRICANTE(*cFABR) || resposta != RESP_SIM) return;
        EXCLUIR_FABRICANTE(*cFABR);
        BTCancel_Click();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTNOMEFORN_LostFocus()
{
    trap("E-0024-00071", "TXTNOMEFORN_LostFocus", [this] {
        // This early check is for an inclusion; a change is compared in CONSISTE, which can leave
        // the manufacturer's own row out. A new record has no key yet, hence std::nullopt below.
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_FABRICANTE_INCLUIR || TXTNOMEFORN->text().isEmpty())
            return;
        if (!FABRICANTE_COM_NOME(TXTNOMEFORN->text(), std::nullopt)) return;
        mensagem(NOME_REPETIDO);
        G_VER = "VER";
        TXTNOMEFORN->clear();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTEMail_KeyPress(int& KeyAscii)
{
    trap("E-0024-00021", "TXTEMAIL_KeyPress", [&] {
        // KeyAscii is a reference, so setting it to 0 cancels the key for the caller. A comma
        // becomes 0 and leaves at the next test; Enter (13) is cancelled too and moves the focus
        // on.
        if (KeyAscii == ',') KeyAscii = 0;
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        SetFocus(TXTPAGINA);
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTEMail_LostFocus()
{
    trap("E-0024-00022", "TXTEMAIL_LostFocus", [this] {
        const QString email = TXTEMail->text();
        if (email.isEmpty()) return;
        if (!services::VALIDAR_EMAIL(email)) {
            TXTEMail->clear();
            mensagem(QStringLiteral("E-MAIL INVÁLIDO"));
            return;
        }
        // A repeated address brings a warning but stays in the box and leaves G_VER alone, unlike
        // an invalid one, which is cleared above. Passing the manufacturer's own key keeps its
        // unchanged address from counting as repeated.
        if (EMAIL_DE_OUTRO_FABRICANTE(email, plataforma::regras::inteiro(LBLcFABR->text())))
            mensagem("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO FABRICANTE");
    });
}

}  // namespace registers
