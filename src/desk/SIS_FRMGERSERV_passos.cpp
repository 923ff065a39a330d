// The task manager's writer and a new task, step by step.

#include "SIS_FRMGERSERV.h"
#include "SIS_FRMGERSERV_comum.h"

#include "correio.h"
#include "imprcorreio.h"
#include "tarefas.h"

#include "services/combos.h"

#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmgerserv;

// ---------------------------------------------------------------------------------------------
// The writer

bool SIS_FRMGERSERV::GRAVAR_GERSERV()
{
    bool gravado = false;
    trap("S-0222-00028", "GRAVAR_GERSERV ", [this, &gravado] {
        const QString a = acao();
        if (a == QLatin1String("INCLUIR")) {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            NovaTarefa t;
            t.STATUS = OPTSTATUSI->Value()   ? QStringLiteral("IMEDIATO")
                       : OPTSTATUSN->Value() ? QStringLiteral("NORMAL")
                       : OPTSTATUSU->Value() ? QStringLiteral("URGENTE")
                                             : QString();
            t.NOME_REDATOR = core::SESSAO().USUARIO;
            t.DT_EM = momento.data;
            t.HORA = momento.hora;
            t.CF = LBLCODUSER->text();
            t.TP_SERV = CMBTIPOSERVICO->text();
            t.ACAO = CMBACAO->text();
            t.CODIGO_TAREFA = LBLCODTAREFA->text();
            t.TEXTO = TXTASSUNTO->text();
            t.NOME_USUARIO = CMBDESTINATARIO->text();
            NR_GERSERV_ATUAL = INCLUIR_GERSERV(t);
            gravado = true;
        } else if (const auto sps = STATUS_DA_ACAO_TAREFA(a); sps && *sps != SPS_TAREFA_NOVA.valor()) {
            gravado = GRAVAR_STATUS_GERSERV(NR_GERSERV_ATUAL, a, spsMostrado_);
            if (gravado) spsMostrado_ = *sps;
        }
    });
    return gravado;
}

// ---------------------------------------------------------------------------------------------
// A new task, step by step

void SIS_FRMGERSERV::CMBDESTINATARIO_Click()
{
    trap("S-0222-00021", "CmbDestinatario_Click", [this] {
        if (CMBDESTINATARIO->text().isEmpty()) return;
        if (const auto cf = BUSCAR_CF_FUNCIONARIO(CMBDESTINATARIO->text())) LBLCODUSER->setText(*cf);
        LBLTELA->setText(QStringLiteral("SELECIONE O TIPO DE SERVIÇO -INTERNO OU EXTERNO"));
    });
}

void SIS_FRMGERSERV::CMBPRESTA_Click()
{
    trap("S-0222-00038", "CMBPRESTA_Click", [] {});
}

void SIS_FRMGERSERV::CMBTIPOSERVICO_Click()
{
    trap("S-0222-00042", "CMBTIPOSERVIÇO_Click", [this] {
        const QString tipo = CMBTIPOSERVICO->text();
        if (tipo.isEmpty()) return;
        encher(CMBACAO, ACOES_DO_TIPO_SERVICO(tipo));
        FRAREDACAO->show();
        LBLTELA->setText(QStringLiteral("SELECIONE A AÇÃO A EXECUTAR"));
    });
}

void SIS_FRMGERSERV::CMBACAO_Click()
{
    trap("S-0222-00039", "CMBAÇÃO_Click", [this] {
        const QString acaoEscolhida = CMBACAO->text();
        if (acaoEscolhida.isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{FRARAZAOSOCIAL, FRACONTATO, FRAASSUNTO, CMBSERVSEL, FRAPEDIDO,
                                                          FRASERVICOINTERNO})
            w->hide();
        // a task an earlier external action forced and locked is free again
        if (!CMBTAREFA->isEnabled()) {
            CMBTAREFA->setTextValue(QString());
            LBLCODTAREFA->clear();
            CMBTAREFA->setEnabled(true);
        }
        const QString tipo = CMBTIPOSERVICO->text();
        auto interno = [this](const char* legenda) {
            FRASERVICOINTERNO->setTitle(u(legenda));
            LBLINTERNO->setText(u(INSTRUCAO_INTERNO));
            FRAASSUNTO->show();
            FRASERVICOINTERNO->show();
        };
        if (tipo == QLatin1String("INTERNO")) {
            if (acaoEscolhida == QStringLiteral("SERVIÇO INTERNO")) {
                interno("SERVIÇO INTERNO");
            } else if (acaoEscolhida == QLatin1String("ENTRAR CONTATO ")) {
                FRARAZAOSOCIAL->show();
                FRAASSUNTO->show();
            }
        } else if (tipo == QLatin1String("EXTERNO")) {
            CMBSERVSEL->show();
            encher(CMBSERVSEL, OBJETOS_DA_ACAO(acaoEscolhida));
        }
        if (acaoEscolhida == QLatin1String("OUTROS")) {
            CMBSERVSEL->hide();
            interno("OUTROS");
        }
        FRAREDACAO->show();
        LBLTELA->setText(QStringLiteral("SELECIONE A TAREFA A EXECUTAR"));
        ajustarAbasAnotar();
        TABGERAL->setTab(FRARAZAOSOCIAL->isHidden() ? 2 : 0);
    });
}

void SIS_FRMGERSERV::CMBSERVSEL_Click()
{
    trap("S-0222-00040", "CMBSERVSEL_Click ", [this] {
        const QString objeto = CMBSERVSEL->text();
        if (objeto.isEmpty()) return;
        TXTPEDIDO->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{FRARAZAOSOCIAL, FRAASSUNTO, FRAPEDIDO}) w->hide();
        // the task is the action itself
        CMBTAREFA->setTextValue(CMBACAO->text());
        CMBTAREFA_Click();
        CMBTAREFA->setEnabled(false);
        const QString a = CMBACAO->text();
        const bool pedido =
            (a == QLatin1String("RETIRAR PEDIDO DE COMPRA") && objeto == QLatin1String("PEDIDO COMPRA")) ||
            (a == QLatin1String("ENTREGAR/RETIRAR RMA") && objeto == QLatin1String("RMA"));
        if (objeto == QLatin1String("FORNECEDOR") || objeto == QLatin1String("FABRICANTE")) {
            FRARAZAOSOCIAL->show();
            CMBTIPO->setTextValue(objeto);
            FRAASSUNTO->show();
        }
        if (pedido) FRAPEDIDO->show();
        ajustarAbasAnotar();
        TABGERAL->setTab(FRARAZAOSOCIAL->isHidden() ? 2 : 0);
        if (pedido) SetFocus(TXTPEDIDO);
    });
}

void SIS_FRMGERSERV::CMBTAREFA_Click()
{
    trap("S-0222-00041", "CMBTAREFA_Click", [this] {
        if (CMBTAREFA->text().isEmpty()) return;
        LBLCODTAREFA->setText(BUSCAR_CODIGO_TAREFA(CMBTAREFA->text()));
    });
}

void SIS_FRMGERSERV::CMBCIDADE_Click()
{
    trap("S-0222-00029", "CMBCIDADE_Click", [this] { mostrarUfDddDaCidade(); });
}

void SIS_FRMGERSERV::MSKCEP_KeyPress(int& KeyAscii)
{
    trap("S-0222-00033", "MSKCEP_KeyPress", [&KeyAscii] { (void)KeyAscii; });
}

void SIS_FRMGERSERV::TXTPEDIDO_KeyPress(int& KeyAscii)
{
    // Enter does nothing in the order box; the other keys are typed
    trap("S-0222-00034", "TXTPEDIDO_KeyPress", [&KeyAscii] {
        if (KeyAscii == 13) KeyAscii = 0;
    });
}

}  // namespace desk
