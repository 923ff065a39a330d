// What the task manager shows: the task and its party, and the list of tasks.

#include "SIS_FRMGERSERV.h"
#include "SIS_FRMGERSERV_comum.h"

#include "comum.h"

#include "correio.h"
#include "imprcorreio.h"
#include "tarefas.h"

#include "processo/linhas.h"
#include "services/grades.h"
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
// The task shown

void SIS_FRMGERSERV::MOSTRAR_DADOS()
{
    trap("S-0222-00012", "MOSTRAR_DADOS", [this] {
        const auto t = BUSCAR_GERSERV(NR_GERSERV_ATUAL);
        if (t) {
            if (t->STATUS == QLatin1String("IMEDIATO")) OPTSTATUSI->setValue(true);
            else if (t->STATUS == QLatin1String("NORMAL")) OPTSTATUSN->setValue(true);
            else if (t->STATUS == QLatin1String("URGENTE")) OPTSTATUSU->setValue(true);
            LBLREDATOR->setText(t->NOME_REDATOR);
            LBLDATA->setText(t->DT_EM);
            LBLHORA->setText(t->HORA);
            LBLCODUSER->setText(t->CF);
            CMBDESTINATARIO->setTextValue(t->NOME_USUARIO);
            CMBTIPOSERVICO->setTextValue(t->TP_SERV);
            CMBACAO->setTextValue(t->ACAO);
            LBLCODTAREFA->setText(t->CODIGO_TAREFA);
            if (t->NOME_TAREFA) CMBTAREFA->setTextValue(*t->NOME_TAREFA);
            if (t->TEXTO) TXTASSUNTO->setTextValue(*t->TEXTO);
            if (t->parteRegistrada) {
                CMBTIPO->setTextValue(t->TIPO_RS);
                LBLESPECIE->setText(t->ESPECIE_RS);
                CMBRAZAOSOCIAL->setTextValue(t->RAZAO_SOCIAL);
                LblCodCLIFOR->setText(t->CRS);
                MOSTRAR_RAZAO();
            } else {
                if (t->CONTATO) TXTCONTATO->setText(*t->CONTATO);
                TXTENDERECO->setText(t->ENDERECO);
                TXTNUMERO->setText(t->NUMERO);
                TXTCOMPLEMENTO->setText(t->COMPLEMENTO);
                TXTBAIRRO->setText(t->BAIRRO);
                if (t->FAX) MSKFAX->setTextValue(*t->FAX);
                CMBCIDADE->setTextValue(t->CIDADE);
                if (t->FONE) MSKTEL->setTextValue(*t->FONE);
                LBLUF->setText(t->UF);
                TXTEMail->setText(t->EMAIL);
                TXTDDD->setText(t->DDD);
                if (t->CEP) MSKCEP->setTextValue(*t->CEP);
            }
            spsMostrado_ = t->SPS;
        }
        // the read-only view of the task: recipient, kind and action in front, the task and its
        // text beside, the party it concerns when it names one; the list's page goes
        FRAMSG->hide();
        for (Moldura* m : {FRAANOTAR, FRAHELP, FRAREDACAO, FRAASSUNTO}) m->show();
        for (Moldura* m : {FRAASSUNTO, FRAMSG, FRAREDACAO, FRAANOTAR, FRARAZAOSOCIAL, FRACONTATO}) m->setEnabled(false);
        BTANOTAR->hide();
        BtAlterar->hide();
        if (t && t->temParte) (t->parteRegistrada ? FRARAZAOSOCIAL : FRACONTATO)->show();
        TABGERAL->setTabVisible(0, t && t->temParte);
        TABGERAL->setTabVisible(1, true);
        TABGERAL->setTabVisible(2, true);
        TABGERAL->setTabVisible(5, false);
        TABGERAL->setTab(2);
    });
}

void SIS_FRMGERSERV::MOSTRAR_RAZAO()
{
    trap("S-0222-00024", "MOSTRAR_RAZAO", [this] {
        const auto e = BUSCAR_RAZAO_GERSERV(CMBTIPO->text(), LblCodCLIFOR->text(), CMBRAZAOSOCIAL->text());
        if (!e) return;
        LBLemail->setText(e->EMAIL);
        if (e->soEmail) return;
        LBLENDERECO->setText(e->ENDERECO);
        LBLNR->setText(e->NUMERO);
        LBLCOMPL->setText(e->COMPLEMENTO);
        LBLBAIRRO->setText(e->BAIRRO);
        LBLFAX->setText(e->FAX);
        LBLCIDADE->setText(e->CIDADE);
        LBLFONE->setText(e->FONE);
        if (e->temCelular) LBLCELULAR->setText(e->CELULAR);
        LBLUF1->setText(e->UF);
        LBLddd->setText(e->DDD);
        LBLCEP->setText(e->CEP);
    });
}

// ---------------------------------------------------------------------------------------------
// The list

void SIS_FRMGERSERV::AJUSTAR_GRIDGERSERV()
{
    trap("S-0222-00027", "AJUSTAR_GRIDGERSERV", [this] {
        BtImp->hide();
        linhas_.clear();
        GRIDGERSERV->Clear();
        GRIDGERSERV->setCols(8);
        GRIDGERSERV->setRows(1);
        GRIDGERSERV->setFixedRows(1);
        GRIDGERSERV->setFixedCols(0);
        GRIDGERSERV->setRow(0);
        GRIDGERSERV->setCol(0);
        // every column centred
        const services::grade::Coluna colunas[] = {
            {"STATUS", 1000, 4}, {"EMITENTE", 4000, 4}, {"DATA EMISSÃO", 1500, 4}, {"HORA", 1000, 4},
            {"AÇÃO", 2000, 4},   {"SITUACÃO", 2500, 4}, {"REDATOR", 2500, 4},      {"TAREFA", 2500, 4}};
        services::grade::disporColunas(*GRIDGERSERV, colunas, false);
        GRIDGERSERV->setCol(0);
        GRIDGERSERV->show();
    });
}

void SIS_FRMGERSERV::CARREGAR_GRIDGERSERV()
{
    trap("S-0222-00026", "CARREGAR_GRIDGERSERV", [this] {
        if (GRIDGERSERV->Rows() > 1) AJUSTAR_GRIDGERSERV();
        const QString visao = CMBOPCAO->text();
        auto linhas = CARREGAR_LISTA_GERSERV({core::SESSAO().CUS, visao, CMBORDEM->text()});
        if (linhas.empty()) {
            LBLTELA->setBackColor(COR_VERMELHO_CLARO);
            const QString aviso = AVISO_LISTA_VAZIA(visao);
            if (!aviso.isEmpty()) LBLTELA->setText(aviso);
            return;
        }
        linhas_ = std::move(linhas);
        processo::escreverLinhas(*GRIDGERSERV, linhas_);
        GRIDGERSERV->setRow(GRIDGERSERV->Rows() - 1);
        GRIDGERSERV->show();
        BtImp->show();
        LBLTELA->setBackColor(COR_VERDE_CLARO);
        const QString aviso = AVISO_LISTA_COM_TAREFAS(visao);
        if (!aviso.isEmpty()) LBLTELA->setText(aviso);
    });
}

void SIS_FRMGERSERV::GRIDGERSERV_DblClick()
{
    trap("S-0222-00032", "GRIDGERSERV_DblClick", [this] {
        if (GRIDGERSERV->Rows() <= 1) return;
        const int r = GRIDGERSERV->Row();
        if (r < 1) return;
        // the short view of the task, on its own page
        FRAMSG->show();
        TABGERAL->setTabVisible(2, true);
        TABGERAL->setTab(2);
        // a row past the list (none listed) shows an empty task
        const LinhaTarefa* listada = processo::linhaDaGrade(linhas_, r);
        const LinhaTarefa t = listada ? *listada : LinhaTarefa{};
        NR_GERSERV_ATUAL = regras::inteiro(t.NR_GERSERV).value_or(0);
        spsMostrado_ = t.SPS;
        LBLEMITENTE->setText(t.NOME_EMITENTE);
        LBLASSUNTO->setText(t.ACAO);
        LBLDATA->setText(t.DT_EM);
        LBLHORA->setText(t.HORA);
        LBLREDATOR->setText(t.NOME_REDATOR);
        const BotoesDaVisao b = BOTOES_DA_VISAO(CMBOPCAO->text());
        if (b.ver) BTLER->setVisible(*b.ver);
        if (b.excluir) BtExcluir->setVisible(*b.excluir);
        if (b.arquivar) BTARQUIVAR->setVisible(*b.arquivar);
        BTANOTAR->hide();
    });
}

void SIS_FRMGERSERV::CMBOPCAO_Click()
{
    trap("S-0222-00014", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->text().isEmpty()) return;
        irPara("INFORMAR");
        if (GRIDGERSERV->Rows() > 1) AJUSTAR_GRIDGERSERV();
        CARREGAR_GRIDGERSERV();
    });
}

void SIS_FRMGERSERV::CMBORDEM_Click()
{
    // the order chosen applies at once to the view listed
    trap("S-0222-00015", "CMBORDEM_Click", [this] {
        if (emAcao("INFORMAR") && !CMBOPCAO->text().isEmpty()) CARREGAR_GRIDGERSERV();
    });
}

}  // namespace desk
