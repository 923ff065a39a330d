// The shipment billing screen's checks, the confirmation of the marked units and the delivery
// type that opens the conclusion.

#include "FATLOG_FRMFATSERV_RMX.h"

#include "conferencia_rmx.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/portoes.h"
#include "services/protocolo_rmx.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

void mostrar(const RecusaRmx& r)
{
    mensagem(r.texto, r.estilo, r.titulo);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Checks

void FATLOG_FRMFATSERV_RMX::CONSISTE()
{
    trap("L-0243-00007", "CONSISTE", [this] {
        G_VER.clear();
        bool passou = true;
        if (acaoEh("SEL")) passou = consistirProtocolo();
        else if (acaoEh("INFORMAR")) passou = consistirConfirmacao();
        else if (acaoEh("CONCLUIR")) passou = consistirConclusao();
        else if (acaoEh("ESTORNAR")) passou = consistirEstorno();
        if (!passou) G_VER = QStringLiteral("VER");
    });
}

bool FATLOG_FRMFATSERV_RMX::consistirProtocolo()
{
    LBLRMX->setText(TXTRMX->text());
    if (LBLRMX->text().isEmpty()) {
        mostrar(recusaValidacao("183", QStringLiteral("O Parametro de Pesquisa  Protocolo RMX não Foi Informado * "
                                                      "Parametro Obrigatorio,Por Favor Informe o Parametro Solicitada")));
        return false;
    }
    // a protocol key is a 32-bit number: any other text is a protocol that does not exist
    const auto rmx = services::portoes::inteiro32(LBLRMX->text());
    if (!rmx) {
        mensagem(services::portoes::naoLocalizado(QStringLiteral("RMX")), INFORMACAO);
        return false;
    }
    return services::VALIDAR_RMX_PROCESSO(codigoOuZero(LBLPSE->text()), *rmx);
}

ConfirmacaoRmx FATLOG_FRMFATSERV_RMX::confirmacao() const
{
    ConfirmacaoRmx c{LBLIDtRS->text(), V.TFC_CLIENTE, V.TENF_CLIENTE,   LBLIBM->text(), LBLCCSP->text(),
                     CMBSITITEM->Text(), LBLNR_OCC->text(), LBLStDev->text(), LBLRSTR->text(),
                     LBLQTDEMBALA->text(), static_cast<long long>(marcadas().size())};
    return c;
}

std::vector<UnidadeMarcada> FATLOG_FRMFATSERV_RMX::marcadas() const
{
    std::vector<UnidadeMarcada> r;
    for (int l = 1; l < GRIDDADOS->Rows(); ++l)
        if (GRIDDADOS->TextMatrix(l, 0) == QLatin1String("SIM"))
            r.push_back({GRIDDADOS->TextMatrix(l, 7), GRIDDADOS->TextMatrix(l, 9)});
    return r;
}

bool FATLOG_FRMFATSERV_RMX::consistirConfirmacao()
{
    const ConfirmacaoRmx c = confirmacao();
    if (const auto r = RECUSA_TIPO_FATURAMENTO(c)) {
        mostrar(*r);
        return false;
    }
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*LBLCRS, QStringLiteral("Razão Social"))) return false;
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTNR_NFE, QStringLiteral("Nota Fiscal de Entrada"))) return false;
    if (const auto r = RECUSA_UNIDADES_MARCADAS(c)) {
        mostrar(*r);
        return false;
    }
    if (LBLPSE->text() != QLatin1String("1220")) return true;

    RechequeNota e{TXTNR_NFE->text(), LBLIDtRS->text(), LBLCRS->text(),   LBLCCSP->text(),   CMBSITITEM->Text(),
                   LBLStDev->text(),  LBLIBM->text(),   LBLLSTR->text(), LBLCODPROD->text(), marcadas()};
    const ResultadoRecheque r = RECHECAR_NOTA_ENTRADA(e);
    if (r.DT_NFE) MSKDT_NFE->setText(*r.DT_NFE);
    if (r.NR_FISCAL_ENTRADA) V.NR_FISCAL_ENTRADA = *r.NR_FISCAL_ENTRADA;
    if (r.RMR_ENTRADA) V.RMR_ENTRADA = *r.RMR_ENTRADA;
    if (r.CNOP) LBLCNOP->setText(*r.CNOP);
    if (r.PRNF) LBLPRNF->setText(*r.PRNF);
    if (r.OFE) LBLOFE->setText(*r.OFE);
    if (r.NR_OP_REPARO) V.NR_OP_REPARO = *r.NR_OP_REPARO;
    if (r.TEM_PEDIDO_INSUMO) V.TEM_PEDIDO_INSUMO = *r.TEM_PEDIDO_INSUMO;
    if (r.recusa) {
        mostrar(*r.recusa);
        return false;
    }
    return true;
}

bool FATLOG_FRMFATSERV_RMX::consistirConclusao()
{
    if (LBLPSE->text() == QLatin1String("1220")) {
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBTIPO_ENTREGA, QStringLiteral("Tipo de Entrega do Material"))) {
            TABGERAL->setTab(ABA_PRENOTA);
            TABPRENOTA->setTab(PRENOTA_EMISSAO);
            SetFocus(CMBTIPO_ENTREGA);
            return false;
        }
        QStringList ordens;
        for (int l = 1; l < GRIDRELDADOS->Rows(); ++l) ordens << GRIDRELDADOS->TextMatrix(l, 7);
        const ConclusaoEnvio c{LBLOFE->text(), LBLPRNF->text(), LBLStDev->text(), legenda(QStringLiteral("LBLvRECEITA")),
                               LBLQTD_IPRNF->text(), legenda(QStringLiteral("LBLvTotFat")), ordens};
        if (const auto r = RECUSA_CONCLUSAO_ENVIO(c)) {
            mostrar(*r);
            return false;
        }
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBMODALIDADE_FRETE, *LBLMODFRETE,
                                                      QStringLiteral("Modalidade de Frete"))) {
            CMBMODALIDADE_FRETE->setEnabled(true);
            setTabIndex(CMBMODALIDADE_FRETE, 0);
            TABGERAL->setTab(7);
            return false;
        }
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBTIPO_CTRLS, *LBLIDtCTRLS,
                                                      QStringLiteral("Tipo de Ctrle de Saida"))) {
            CMBTIPO_CTRLS->setEnabled(true);
            setTabIndex(CMBTIPO_CTRLS, 0);
            return false;
        }
        if (LBLMODFRETE->text() == QLatin1String("9")) return true;
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBNOME_FRETE, *LBLcFRETE, QStringLiteral("Nome do Frete"))) {
            CMBNOME_FRETE->setEnabled(true);
            setTabIndex(CMBNOME_FRETE, 0);
            return false;
        }
        if (CMBNOME_FRETE->Text() != QLatin1String("ENTREGA C/FRETE-INCLUSO N.FISCAL") &&
            CMBNOME_FRETE->Text() != QLatin1String("ENTREGA C/FRETE-TRANSPORTADORA"))
            return true;
        // the shipment's freight total; the freight is chosen again through its name
        if (valorMoeda(legenda(QStringLiteral("LBLvTotFRETE"))).zero()) {
            mensagem(QStringLiteral("Informação Obrigatoria Ausente !! Valor do Frete !! não Foi Informado * "
                                    "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                     EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 005\""));
            SetFocus(CMBNOME_FRETE);
            return false;
        }
        return services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*LBLTRANSPORTADORA, *LBLcTP,
                                                        QStringLiteral("Nome da Transportadora"));
    }
    if (LBLPSE->text() == QLatin1String("1221")) {
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBRECUSA, QStringLiteral("Situação da Recusa"))) {
            SetFocus(CMBRECUSA);
            return false;
        }
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTOBS_RECUSA,
                                                QStringLiteral("Preenchimento das Observaçoes Da Recusa"))) {
            SetFocus(TXTOBS_RECUSA);
            return false;
        }
    }
    return true;
}

bool FATLOG_FRMFATSERV_RMX::consistirEstorno()
{
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno"))) {
        setTabIndex(CMBJUSTIFICATIVA, 0);
        return false;
    }
    if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA, QStringLiteral("Justificativa do Estorno"))) {
        SetFocus(TXTJUSTIFICATIVA);
        return false;
    }
    return true;
}

void FATLOG_FRMFATSERV_RMX::CMBTIPO_ENTREGA_Click()
{
    trap("L-0243-00067", "CMBTIPO_ENTREGA_Click ", [this] {
        if (CMBTIPO_ENTREGA->Text().isEmpty()) return;
        V.CODIGO_TIPO_ENTREGA =
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_ENTREGA, QStringLiteral("ztr_protocolo_envio_tipoentrega"),
                                          QStringLiteral("TIPO_ENTREGA"), QStringLiteral("IDtENTREGA"));
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        BtConcluir->show();
    });
}

// ---------------------------------------------------------------------------------------------
// Confirmation

void FATLOG_FRMFATSERV_RMX::BTCONFIRMAR_Click()
{
    trap("L-0243-00111", "BTCONFIRMAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        LBLPROCESSO->setText(QStringLiteral("GERAR"));
        INICIAR_TELA();
    });
}

}  // namespace billing
