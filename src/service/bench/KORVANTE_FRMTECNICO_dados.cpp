// The technician bench's load of an order: the order's labels and fields, its master order, the
// divergent part, the days since its entry, its parts, history and time grids, the usage-log row
// and the status strip.

#include "KORVANTE_FRMTECNICO.h"

#include "bancada_dados.h"
#include "service/comum/carga_controles.h"
#include "service/codigos.h"

#include "core/log_sessao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/estoque_os.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

using carga::encher;

namespace {

// The option whose value the member holds is chosen; any other value chooses nothing.
void escolherOpcao(const std::optional<QString>& v, std::initializer_list<std::pair<const char*, Opcao*>> opcoes)
{
    for (const auto& [valor, opcao] : opcoes)
        if (v && *v == QLatin1String(valor)) opcao->setValue(true);
}

}  // namespace

// Showing an order starts from nothing of the order shown before: every value the load may leave
// as it is (a Null column, a stock product without a customer, a choice the order's call sheet
// does not name) and every entry of the finishing page goes back to the start page's value, so no
// step of this order writes a code, a text or a choice of the previous one.
void KORVANTE_FRMTECNICO::LIMPAR_ORDEM_ANTERIOR()
{
    EstadoBancada& e = estado_;
    for (QString* v : {&e.CODPROD, &e.NOME_CCSP, &e.IDtRS, &e.CRS, &e.CMZ, &e.CTR, &e.CODPROD_DIV}) v->clear();
    e.CCSP = {};
    e.CODTEC = core::SESSAO().CUS;
    TOMAR_MESTRE(e, std::nullopt);
    mostrarEstado();
    for (Rotulo* r : {LBLCODIGO, LBLPARTN, LBLTIPOEQUIPA, LBLcSetor, LBLSETOR, LBLCONTASERVICO, LBLTIPORAZAO,
                      LBLFUNCIONARIO_RCBTO})
        r->clear();
    CMBSOLUCAO->setTextValue(QString());
    MSKCOBRADATA->setMaskValue(MSKCOBRADATA->Mask());
    // the defect's kind too: it is ticked for the unit finished, never kept for the next one
    for (Opcao* o : {OPTTPPROD_ATM, OPTTPPROD_IMPRESSORA, OPTTPPROD_MICRO, OPTCOBRASIM, OPTCOBRANAO, OPTCOBRAREPARADO,
                     OPTCOBRASREPARO, OPTCOBRASDEFEITO, OPTCOBRACONDICIONAL, OPTCOBRAOUTROS, OPTDEFFIXO,
                     OPTDEFINTERMITENTE})
        o->setValue(false);
    TXTLAUDO->clear();
    // the certification is of the unit shown: ticked again for each start
    for (Marcador* m : {CHKTECNICO, CHK1, CHK2, CHK3, CHK4, CHKCOBRAAUSENTE}) m->setValue(0);
}

void KORVANTE_FRMTECNICO::MOSTRAR_DADOS()
{
    trap("K-0088-00012", "MOSTRAR_DADOS", [this] {
        if (estado_.NR_OS.isEmpty()) return;
        LIMPAR_ORDEM_ANTERIOR();
        const long long nrOs = plataforma::regras::inteiro(estado_.NR_OS).value_or(0);
        const std::optional<OsBancada> lido = LER_OS_BANCADA(nrOs);
        if (!lido) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        const OsBancada& os = *lido;
        // the technician of the steps is the user who takes them, not the one who worked on the
        // unit before: a unit stopped by one technician and taken up by another is booked to each
        // for his own work
        TOMAR_OS(estado_, os, core::SESSAO().CUS);
        // the master order of an internal production order
        if (os.CCSP == CCSP_PRODUCAO_INTERNA.valor()) TOMAR_MESTRE(estado_, LER_OS_MESTRE(nrOs));
        // the part a divergent item diverges to
        if (estado_.SIT_ITEM == QLatin1String("DIVERGENTE"))
            estado_.CODPROD_DIV = QString::number(services::BUSCAR_PRODUTO_POR_PN_CLIENTE(estado_.PN_DIVERGE));
        mostrarEstado();

        encher(LBLCODIGO, os.CODIGO);
        encher(LBLNOMEPRODUTO, os.NOME_PRODUTO);
        encher(LBLPARTN, os.PARTN);
        encher(LBLTIPOEQUIPA, os.EQP);
        if (os.cSetor) {
            encher(LBLcSetor, os.cSetor);
            encher(LBLSETOR, os.NOME_SETOR);
        }
        encher(LBLSERIAL_CLIENTE, os.SERIAL_CLIENTE);
        if (os.CS) encher(LBLCONTASERVICO, os.NOME_SERVICO);
        if (os.CCSP == CCSP_ESTOQUE.valor()) {
            // a stock product has no customer: the party labels stay as the reset left them
            LBLCLIENTE->setText(QStringLiteral("PRODUTO DO ESTOQUE"));
        } else {
            LBLTIPORAZAO->setText(QStringLiteral("CLIENTE"));
            encher(LBLCLIENTE, os.RAZAO_SOCIAL);
        }
        encher(LBLDATAENTRADA, os.DT_EM);
        encher(LBLHORAENTRADA, os.HR_EM);
        encher(LBLFUNCIONARIO_RCBTO, os.FUNCIONARIO_RCBTO);
        encher(LBLNRFENTRADA, os.NRFE);
        carga::encherTextoDoCodigo(os.S_PROD, os.STATUS_PRODUTO, LBLSTATUS_PRODUTO);
        carga::encherTextoDoCodigo(os.SIT_OS, os.STATUS_OS, LBLSTATUSOS);
        carga::encherTextoDoCodigo(os.SPS, os.STATUS_MERIDANO, LBLSTATUSMERIDANO);
        encher(TXTDEFEITOENCONTRADO, os.OBS_DEFAPRESENTADO);
        encher(TXTOBS_CONCLUIR, os.OBS_CONCLUIR);
        CMBSITUACAO->setTextValue(!os.STS || !os.NOME_STS ? QString() : *os.NOME_STS);
        if (os.CTR) CMBSOLUCAO->setTextValue(!os.NOME_CTR ? QString() : *os.NOME_CTR);
        encher(LBLCTRLEPF, os.CTRLEPF);
        encher(LBLNR_CTRLEPF, os.NR_CTRLEPF, "0");
        encher(LBLDATAIREPTEC, os.DT_ITEC);
        encher(LBLHORAIREP, os.HR_ITEC);
        LBLCOBRAPARTNUMBER->setText(estado_.PN_CLIENTE);
        LBLCOBRASERVICOEXECUTADO->setText(TXTOBS_CONCLUIR->text());
        escolherOpcao(os.TPPROD,
                      {{"ATM", OPTTPPROD_ATM}, {"IMPRESSORA", OPTTPPROD_IMPRESSORA}, {"MICRO", OPTTPPROD_MICRO}});
        encher(TXTNR_CHDO, os.NR_CHDO);
        encher(TXTSERIE_EQPTO, os.SERIE_EQPTO);
        encher(TXTTEC_MATR, os.TEC_MATR);
        if (os.DATA_FICHA) MSKCOBRADATA->setTextValue(*os.DATA_FICHA);
        escolherOpcao(os.USO_REP, {{"REPARADO", OPTCOBRAREPARADO},
                                   {"SEMREPARO", OPTCOBRASREPARO},
                                   {"SEMDEFEITO", OPTCOBRASDEFEITO},
                                   {"CONDICIONAL", OPTCOBRACONDICIONAL},
                                   {"OUTROS", OPTCOBRAOUTROS}});

        // the item situation and the divergent part
        const bool divergente = carga::marcarSituacaoItem(LBLSITITEM, estado_.SIT_ITEM);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        // days since the entry, an entry without a date counting as today
        G_DIAS_DECORRIDOS = os.DIAS_DESDE_ENTRADA.value_or(0);
        CARREGAR_GRIDOSVDA_PEDIDO();
        LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));

        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, nrOs);
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, nrOs);
        core::REGISTRAR_ACAO_LOG(QStringLiteral("TECNICO"), QStringLiteral("MOSTRAR STATUS"));
        if (!estado_.SPS.vazio()) MOSTRAR_STATUS();
    });
}

}  // namespace service
