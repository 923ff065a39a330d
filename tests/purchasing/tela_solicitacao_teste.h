#pragma once
// The purchase request screen and its stock lookup on the demo installation: the users who
// raise and decide requests, the request screen reached from the menu or from the technician's
// bench (request 5001 in its maintenance), and the lookup's steps as a user takes them.

#include "support/suporte.h"

#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "purchasing/COMPRA_FRMSTATUSCOMPRA.h"
#include "purchasing/ESTOQUE_FRMACESSO_SOLCPRA.h"
#include "purchasing/telas.h"

#include "desk/telas.h"
#include "dialogs/telas.h"

#include "core/ABERTURA.h"
#include "core/acesso.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "core/telas.h"

#include "platform/sistema.h"
#include "platform/globais.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace purchasing;
using suporte::clicar;
using suporte::digitar;
using suporte::escolherTexto;
using suporte::teclar;

namespace {

const QString TITULO_OBRIGATORIO = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

inline QString obrigatorio(const char* campo)
{
    return QStringLiteral("Informação Obrigatoria Ausente !! ") + QString::fromUtf8(campo) +
           QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
}

class TelaSolicitacao : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        suporte::executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (21, 'ANA TECNICA', 'E'), "
            "(31, 'BRUNO SUPERVISOR', 'E')");
        purchasing::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        // the program started today, the 18th
        G_DATA_HOJE = QStringLiteral("18/12/2026");
        plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 18), QTime(10, 0, 0)));
    }
    static void entrar(const char* cus, const char* nome, const char* nivel)
    {
        core::Sessao s;
        s.CUS = QString::fromLatin1(cus);
        s.USUARIO = QString::fromLatin1(nome);
        s.NASHA = QString::fromLatin1(nivel);
        s.CMS = QStringLiteral("11");
        s.cCUMRD = QStringLiteral("3");
        s.COMPUTADOR = QStringLiteral("ESTACAO01");
        Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(s);
    }
    // Request 5001 called up in its maintenance, from the technician's bench.
    COMPRA_FRMSOLICITACOMPRA& manutencaoDe5001()
    {
        G_CONTEXTO = QStringLiteral("TECNICO");
        COMPRA_FRMSOLICITACOMPRA& t = tela<COMPRA_FRMSOLICITACOMPRA>();
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SCPRA - MANUTENÇÃO DO PEDIDO"));
        digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("5001"));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        return t;
    }
    COMPRA_FRMSOLICITACOMPRA& abrirPeloMenu()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SCPRA"));
        return tela<COMPRA_FRMSOLICITACOMPRA>();
    }
    // the lookup: a name searched, a row picked, a quantity and urgency typed, confirmed; `escrito`
    // is what the confirmation then says it wrote (nothing: it writes nothing)
    void incluir(ESTOQUE_FRMACESSO_SOLCPRA& e, const QString& codigo, const char* qtde, const char* urgencia,
                 const QString& escrito = {})
    {
        for (int r = 1; r < e.GRIDESTOQUE->Rows(); ++r)
            if (e.GRIDESTOQUE->TextMatrix(r, 0) == codigo) {
                suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), r, 1);
                break;
            }
        ASSERT_EQ(e.LBLPROCESSO->text(), "SEL") << codigo.toStdString();
        digitar(e, QStringLiteral("TXTQTDE"), QString::fromLatin1(qtde));
        escolherTexto(e, QStringLiteral("CMBSTATUS"), QString::fromLatin1(urgencia));
        if (!escrito.isEmpty()) mensagens.esperar(escrito, INFORMACAO, TITULO_AVISO);
        clicar(e, QStringLiteral("BTCONFIRMAR"));
        if (!escrito.isEmpty()) EXPECT_TRUE(mensagens.consumido()) << "the item was written without a word";
    }
    // What the lookup's Confirmar says of request nr's item of PC-601: added with its quantity,
    // or grown from one quantity to another.
    static QString placaIncluida(long long nr, int item, const char* qtde)
    {
        return QStringLiteral("ITEM %1 INCLUIDO NA SOLICITAÇÃO DE COMPRA NR %2: PC-601 - PLACA FONTE 12V - QTDE %3 - "
                              "STATUS >> 150-SCPRA AGUARDANDO ANALISE DO SUPERVISOR")
            .arg(item)
            .arg(nr)
            .arg(QString::fromLatin1(qtde));
    }
    static QString placaAumentada(long long nr, int item, const char* de, const char* para)
    {
        return QStringLiteral("ITEM %1 DA SOLICITAÇÃO DE COMPRA NR %2 (PC-601 - PLACA FONTE 12V) ALTERADO: QUANTIDADE "
                              "DE %3 PARA %4")
            .arg(item)
            .arg(nr)
            .arg(QString::fromLatin1(de), QString::fromLatin1(para));
    }
    // the lookup's question on the way back with PC-601 picked and a quantity not confirmed
    static QString itemPorIncluir(const char* qtde)
    {
        return QStringLiteral(
                   "O ITEM PC-601 - PLACA FONTE 12V COM A QTDE %1 AINDA NÃO FOI INCLUIDO NA SOLICITAÇÃO (TECLE "
                   "Confirmar PARA INCLUIR). DESEJA INCLUI-LO ANTES DE VOLTAR ?")
            .arg(QString::fromLatin1(qtde));
    }
    // the quantity box's answer to a text that is no quantity of parts
    static QString nenhumaQuantidade(const char* digitado)
    {
        return QStringLiteral(
                   "A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 "
                   "EM DIANTE")
            .arg(QString::fromLatin1(digitado));
    }
    static void pesquisar(ESTOQUE_FRMACESSO_SOLCPRA& e, const char* nome)
    {
        digitar(e, QStringLiteral("TXTPESQUISA"), QString::fromLatin1(nome));
        teclar(e, QStringLiteral("TXTPESQUISA"), 13);
    }
    // The stock lookup of request 5001, opened from its maintenance, with `passos` run on it.
    void naConsultaDe5001(const std::function<void(ESTOQUE_FRMACESSO_SOLCPRA&)>& passos)
    {
        COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
        bool aberta = false;
        telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
            aberta = true;
            passos(static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f));
        });
        t.BTESTOQUE_Click();
        EXPECT_TRUE(aberta) << "the request's stock button opens the lookup";
    }
    // The codes the stock grid lists (column 0 of its rows), in the grid's order.
    static QStringList codigosDaGrade(const ESTOQUE_FRMACESSO_SOLCPRA& e)
    {
        QStringList codigos;
        for (int r = 1; r < e.GRIDESTOQUE->Rows(); ++r) codigos << e.GRIDESTOQUE->TextMatrix(r, 0);
        return codigos;
    }
    // The row of the grid whose column 0 holds `codigo`, clicked.
    static void clicarCodigo(ESTOQUE_FRMACESSO_SOLCPRA& e, const QString& codigo)
    {
        for (int r = 1; r < e.GRIDESTOQUE->Rows(); ++r)
            if (e.GRIDESTOQUE->TextMatrix(r, 0) == codigo) {
                suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), r, 1);
                return;
            }
        ADD_FAILURE() << "no row " << codigo.toStdString();
    }
};

}  // namespace
