// The request desk's writers (each save sequence in one unit of work) and its printouts.

#include "SIS_FRMDSIC.h"
#include "SIS_FRMDSIC_comum.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "processo/linhas.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/telas.h"

#include <QAbstractItemModel>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmdsic;

namespace {

// A status a guarded step requires: the label's text, Null when it is empty (a row whose status
// is Null).
Valor status(const Rotulo* r)
{
    return r->text().isEmpty() ? Valor() : Valor(r->text());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The request's records

void SIS_FRMDSIC::GRAVAR_MERIDANO_DSIC()
{
    // The action word picks the branch: under CONCLUIR the stored request is updated, otherwise a
    // new one is inserted. The labels follow each write, because GRAVAR_MERIDANO_ERRO and the
    // position's writer take the request's number from LBLNR_DSIC, and a later update takes the
    // status to require from LBLSPS_DSIC.
    trap("S224004", "GRAVAR_RCFI", [this] {
        if (!emAcao("CONCLUIR")) {
            // Read once, so that date and hour belong to the same instant; two readings could fall
            // on either side of midnight.
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            NovaDsic d;
            d.IDtDSIC = LBLIDtDSIC->text();
            d.PSE = LBLPSE_CSTA->text();
            d.PRC = LBLPRC_CSTA->text();
            d.CMS = LBLCODCMS->text();
            d.TITULO = TXTTITULO->text();
            d.DESCRICAO = TXTDETALHE_DSIC->text();
            d.CUS = core::SESSAO().CUS;
            d.DT_EM = momento.data;
            d.HR_EM = momento.hora;
            d.SPS = STATUS_DA_PRIORIDADE(prioridadeEscolhida());
            LBLNR_DSIC->setText(QString::number(INCLUIR_MERIDANO_DSIC(d)));
            LBLSPS_DSIC->setText(QString::number(d.SPS));
            return;
        }
        // An optional status: without a value the label keeps the old one. The label may change
        // only after the update, which receives its present text as the status to require.
        const auto sps = STATUS_DA_POSICAO(CMBPOSICAO_DSIC->text(), prioridadeEscolhida());
        ATUALIZAR_MERIDANO_DSIC(regras::inteiroOuZero(LBLNR_DSIC->text()), status(LBLSPS_DSIC), TXTDETALHE_DSIC->text(),
                                sps);
        if (sps) LBLSPS_DSIC->setText(QString::number(*sps));
    });
}

void SIS_FRMDSIC::GRAVAR_MERIDANO_ERRO()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        if (LBLNR_ERRO->text().isEmpty()) return;  // no error to link or to close
        const long long nrErro = regras::inteiroOuZero(LBLNR_ERRO->text());
        if (!emAcao("CONCLUIR")) {
            // Needs the number GRAVAR_MERIDANO_DSIC has just put in LBLNR_DSIC, so it cannot run
            // before the insert.
            VINCULAR_ERRO_DSIC(nrErro, status(LBLSPS_ERRO), regras::inteiroOuZero(LBLNR_DSIC->text()));
            // If the new request is concluded in the same unit, ENCERRAR_ERRO_DSIC requires this
            // linked status; the old text would ask for one the row no longer has.
            LBLSPS_ERRO->setText(SPS_ERRO_VINCULADO.texto());
            return;
        }
        // a position that does not close the request leaves its error as it stands; an error the
        // screen did not show (gone from the log) is not closed
        if (CMBPOSICAO_DSIC->text() != POSICAO_ENCERRAR || LBLSPS_ERRO->text().isEmpty()) return;
        ENCERRAR_ERRO_DSIC(nrErro, status(LBLSPS_ERRO));
        LBLSPS_ERRO->setText(SPS_ENCERRADO.texto());
    });
}

void SIS_FRMDSIC::GRAVAR_MERIDANO_DSIC_PDS_ARQPOSICAO()
{
    trap("S713173", "btconcluir_Click", [this] {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        INCLUIR_POSICAO_DSIC(regras::inteiroOuZero(LBLNR_DSIC->text()), TXTPOSICAO_DSIC->text(), core::SESSAO().CUS,
                             momento.data, momento.hora);
    });
}

void SIS_FRMDSIC::GRAVAR_MERIDANO_DOC_PSE_PROCESSO()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        if (LBLPSE_CSTA->text().isEmpty()) return;  // a request without a process has none to update
        const auto idpse = regras::inteiro(LBLIDPSE->text());
        ATUALIZAR_STATUS_PROCESSO(regras::inteiroOuZero(LBLPSE_CSTA->text()), idpse, regras::hoje());
    });
}

// Opens no unit of work itself: gravarNova and gravarPosicao call it inside theirs. The action
// word comes first because the request's and the error's writers both branch on it.
void SIS_FRMDSIC::gravarConclusao()
{
    LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
    GRAVAR_MERIDANO_DSIC();
    GRAVAR_MERIDANO_DSIC_PDS_ARQPOSICAO();
    if (plataforma::Codigo::lido(LBLIDtDSIC->text()) == TIPO_DSIC_ERRO) GRAVAR_MERIDANO_ERRO();
    GRAVAR_MERIDANO_DOC_PSE_PROCESSO();
}

namespace {

// The labels a save sequence writes, put back when its unit of work is rolled back.
class Rotulos {
public:
    Rotulos(std::initializer_list<Rotulo*> rotulos)
    {
        for (Rotulo* r : rotulos) guardados_.push_back({r, r->text()});
    }
    // No destructor runs this: the owner calls it after a failed unit, having built the object
    // before the unit changed a label.
    void restaurar()
    {
        for (auto& [r, t] : guardados_) r->setText(t);
    }

private:
    std::vector<std::pair<Rotulo*, QString>> guardados_;
};

}  // namespace

// With comPosicao the request is created and concluded in one unit, so a failure in the conclusion
// undoes the insert too. A linked error then passes through SPS_ERRO_VINCULADO and, if the
// position closes the request, ends at SPS_ENCERRADO.
bool SIS_FRMDSIC::gravarNova(bool comPosicao)
{
    // Each label the writers below change must be listed: a rollback undoes the rows, not the
    // screen, and a number left in LBLNR_DSIC would name a request that was never stored.
    Rotulos antes{LBLPROCESSO, LBLNR_DSIC, LBLSPS_DSIC, LBLSPS_ERRO};
    const bool gravado = core::PASSO_GUARDADO([&] {
        LBLPROCESSO->setText(QStringLiteral("GERAR"));
        GRAVAR_MERIDANO_DSIC();
        if (plataforma::Codigo::lido(LBLIDtDSIC->text()) == TIPO_DSIC_ERRO) GRAVAR_MERIDANO_ERRO();
        if (comPosicao) gravarConclusao();
    });
    if (!gravado) antes.restaurar();
    return gravado;
}

bool SIS_FRMDSIC::gravarPosicao()
{
    // LBLNR_DSIC is left out because the CONCLUIR branch does not write it.
    Rotulos antes{LBLPROCESSO, LBLSPS_DSIC, LBLSPS_ERRO};
    const bool gravado = core::PASSO_GUARDADO([&] { gravarConclusao(); });
    if (!gravado) antes.restaurar();
    return gravado;
}

// Opens a request for a process unless it already has one. The action word is not set here, so it
// must not be CONCLUIR on entry, or GRAVAR_MERIDANO_DSIC would update instead of insert.
bool SIS_FRMDSIC::gravarPds()
{
    Rotulos antes{LBLNR_DSIC, LBLSPS_DSIC};
    std::optional<long long> existente;
    const bool gravado = core::PASSO_GUARDADO([&] {
        // checked again under the process's lock, held until this unit ends: another workstation
        // opening a request for it at the same time either stored its own first (found here) or
        // waits for this one
        existente = BLOQUEAR_DSIC_PROCESSO(LBLPSE_CSTA->text(), LBLIDtDSIC->text());
        // Leaves the unit without writing, but not as a failure, so gravado alone does not tell
        // that a request was stored.
        if (existente) return;
        GRAVAR_MERIDANO_DSIC();
        GRAVAR_MERIDANO_DOC_PSE_PROCESSO();
    });
    // Shown after the unit has ended, so the process's lock is not held while the message waits
    // for the user.
    if (gravado && existente) {
        mensagem(MSG_DSIC_EXISTENTE + QString::number(*existente));
        G_VER = QStringLiteral("VER");
    }
    if (!gravado || existente) antes.restaurar();
    return gravado && !existente;
}

// ---------------------------------------------------------------------------------------------
// The printouts

DocumentoDsic SIS_FRMDSIC::documento() const
{
    // Taken from the controls, not from the stored row, so unsaved entries are printed as they
    // stand on screen.
    DocumentoDsic d;
    d.EMPRESA = core::SESSAO().EMPRESA;
    d.IDtDSIC = LBLIDtDSIC->text();
    d.NR_DSIC = LBLNR_DSIC->text();
    d.NR_ERRO = LBLNR_ERRO->text();
    d.ERRO = LBLERRO->text();
    d.TITULO = TXTTITULO->text();
    d.STATUS_PDS = CMBPOSICAO_PDS->text();
    d.PRIORIDADE = prioridadeEscolhida();
    d.ASSUNTO = CMBDOC_AST->text();
    d.TOP = LBLTOP->text();
    d.TOPICO = CMBDOC_TOPICO->text();
    d.PRC = LBLPRC_CSTA->text();
    d.PROCEDIMENTO = CMBDOC_PROCEDIMENTO->text();
    d.PSE = LBLPSE_CSTA->text();
    d.PROCESSO = CMBPROCESSOS->text();
    d.CMS = LBLCODCMS->text();
    d.MODULO = CMBMODULOMERIDANO->text();
    d.CFS = LBLCODCFS->text();
    d.FORMULARIO = CMBFORMULARIO->text();
    d.DETALHE = TXTDETALHE_DSIC->text();
    return d;
}

// The desk:: prefix reaches the free function; without it the lookup would stop at this member of
// the same name, which takes no arguments. The two report methods below do the same.
void SIS_FRMDSIC::IMPRIMIR_DOCUMENTO_DSIC()
{
    trap("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] { desk::IMPRIMIR_DOCUMENTO_DSIC(documento()); });
}

void SIS_FRMDSIC::IDENTIFICAR_RELATORIO()
{
    trap("S710146", "IDENTIFICAR_RELATORIO", [this] {
        SELECAO_RELATORIO = desk::IDENTIFICAR_RELATORIO(LBLCODCMS->text(), LBLCODCFS->text(), LBLCODUSUARIO->text());
    });
}

// Prints the rows already held in erros_ with the count on screen; SELECAO_RELATORIO must have
// been filled by IDENTIFICAR_RELATORIO first.
void SIS_FRMDSIC::RELATORIO_CONSULTA_ERROS()
{
    trap("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        ListaErros l;
        l.EMPRESA = core::SESSAO().EMPRESA;
        l.MODULO = CMBMODULOMERIDANO->text();
        l.CONTAGEM = LBLITENSELECIONADOS->text();
        l.SELECAO_RELATORIO = SELECAO_RELATORIO;
        l.linhas = erros_;
        desk::RELATORIO_CONSULTA_ERROS(l);
    });
}

void SIS_FRMDSIC::BTIMPRIMIR_Click()
{
    trap("S-0479-00023", "BTIMPRIMIR_Click", [this] {
        BTIMPRIMIR->hide();
        IDENTIFICAR_RELATORIO();
        RELATORIO_CONSULTA_ERROS();
        mensagem(QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"));
    });
}

}  // namespace desk
