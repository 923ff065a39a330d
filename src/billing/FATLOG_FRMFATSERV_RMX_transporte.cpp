// The shipment billing screen's transport panel: the freight modality, the exit control, the
// freight account with the carrier the freight dialog gives, the collection, the packing and its
// volumes, and the volume rows of the pre-invoice's transport group.

#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "prenota_envio_rmx.h"

#include "dialogs/painel_transporte.h"
#include "services/combos.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

// The code of a combo's text in its code table; empty when no row has that text, so the
// conclusion's required check refuses it rather than storing code 0.
QString codigo(Combo* combo, const char* tabela, const char* texto, const char* coluna)
{
    const auto c = CODIGO_TRANSPORTE(QString::fromLatin1(tabela), QString::fromLatin1(texto),
                                     QString::fromLatin1(coluna), combo->text());
    return c ? QString::number(*c) : QString();
}

constexpr int CENTRO = 4;

}  // namespace

void FATLOG_FRMFATSERV_RMX::CMBMODALIDADE_FRETE_Click()
{
    trap("T-0360-00601", "CMBMODALIDADE_FRETE_Click", [this] {
        if (CMBMODALIDADE_FRETE->text().isEmpty()) return;
        // a new modality starts the carrier block again
        const bool retira = painelTransporte().escolherModalidade(
            codigo(CMBMODALIDADE_FRETE, "SIS_TRANSPORTE_MODFRETE", "MODALIDADE_FRETE", "ModFrete"));
        FRATRANSPORTADORA->setEnabled(true);
        if (retira) listaFixa(*CMBTIPO_CTRLS, {"CR-CLIENTE RETIRA"}, "CR-CLIENTE RETIRA");
        prepararDeNovoSeOFreteMudou();
    });
}

void FATLOG_FRMFATSERV_RMX::prepararDeNovoSeOFreteMudou()
{
    const bool preparado =
        LBLPROCESSO->text() == QLatin1String("GERAR") || LBLPROCESSO->text() == QLatin1String("CONCLUIR");
    if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM && preparado &&
        !LBLMODFRETE->text().isEmpty() &&
        FRETE_NA_NOTA(LBLMODFRETE->text(), LBLcFRETE->text()) != V.FRETE_NA_NOTA_NO_PREPARO) {
        CARREGAR_GRIDPEDIDO();
        gerarDadosAdicionais(false);
    }
}

void FATLOG_FRMFATSERV_RMX::CMBTIPO_CTRLS_Click()
{
    trap("T-0360-00603", "CMBTIPO_CTRLS_Click", [this] {
        if (CMBTIPO_CTRLS->text().isEmpty()) return;
        painelTransporte().escolherSaida(codigo(CMBTIPO_CTRLS, "derec_ctrls_idtipo", "TIPO_CTRLS", "IDtCTRLS"));
        LBLMFRETE->show();
        LBLcFRETE->hide();
        // the freight account is chosen again: the carrier's account no longer keeps the freight off
        prepararDeNovoSeOFreteMudou();
    });
}

void FATLOG_FRMFATSERV_RMX::CMBNOME_FRETE_Click()
{
    trap("T-0360-00602", "CMBNOME_FRETE_Click", [this] {
        if (CMBNOME_FRETE->text().isEmpty()) return;
        LBLcFRETE->setText(codigo(CMBNOME_FRETE, "SIS_TRANSPORTE_FRETE", "NOME_FRETE", "cFRETE"));
        // the carrier comes from the freight dialog, which writes it back into this screen
        G_CONTEXTO = LBLFORMULARIO->text();
        abrirDialogo(*this, QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
        // the recipient's carrier account keeps the freight off the note, another puts it on
        prepararDeNovoSeOFreteMudou();
    });
}

void FATLOG_FRMFATSERV_RMX::CMBTIPO_COLETA_Click()
{
    trap("T-0360-00604", "CMBTIPO_COLETA_COM_Click ", [this] {
        if (CMBTIPO_COLETA->text().isEmpty()) return;
        LBLTTCM->setText(codigo(CMBTIPO_COLETA, "DEREC_CTRLS_TTCM", "TIPO_COLETA", "TTCM"));
    });
}

void FATLOG_FRMFATSERV_RMX::CMBTIPO_EMB_Click()
{
    trap("T-0360-00605", "CMBTIPO_EMB_Click", [this] {
        if (CMBTIPO_EMB->text().isEmpty()) return;
        LBLIDtEMB->setText(codigo(CMBTIPO_EMB, "derec_embalagem_idtipo", "TIPO_EMB", "IDtEMB"));
        // one volume per unit of the pre-invoice
        painelTransporte().pedirVolumes(*this, LBLQTD_IPRNF->text());
    });
}

void FATLOG_FRMFATSERV_RMX::TXTQTD_VOL_KeyPress(int& KeyAscii)
{
    trap("L-0243-00606", "TXTQTD_VOL_KeyPress  ", [&KeyAscii] {
        if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != 8 && KeyAscii != 13) KeyAscii = 0;
    });
}

void FATLOG_FRMFATSERV_RMX::TXTQTD_VOL_LostFocus()
{
    trap("L-0243-00607", "TXTQTD_VOL_LostFocus", [] {});
}

void FATLOG_FRMFATSERV_RMX::BTTRANSPORTE_Click()
{
    // the transport screen of the family's other programs is not part of this one: the button
    // stays hidden and opens nothing
    trap("L-0243-00600", "BTTRANSPORTE_Click", [this] { G_CONTEXTO = LBLFORMULARIO->text(); });
}

dialogs::PainelTransporte FATLOG_FRMFATSERV_RMX::painelTransporte()
{
    return {FRATRANSPORTADORA, FRACOLETA,     LBLMODFRETE,    LBLcFRETE,  LBLIDtCTRLS,
            LBLTRANSPORTADORA, LBLcTP,        LBLMFRETE,      LBLTTCM,    LBLIDtEMB,
            CMBNOME_FRETE,     CMBTIPO_CTRLS, CMBTIPO_COLETA, TXTQTD_VOL};
}

void FATLOG_FRMFATSERV_RMX::MOSTRAR_OBJETOS_TRANSPORTE()
{
    trap("L-0243-00608", "MOSTRAR_OBJETOS_TRANSPORTE", [this] {
        FRATRANSPORTE->show();
        // a new shipment chooses its transport (a shown protocol's panel was read-only)
        FRATRANSPORTE->setEnabled(true);
        if (LBLMODFRETE->text().isEmpty()) return;
        const QString modalidade = LBLMODFRETE->text();
        FRATRANSPORTADORA->show();
        const bool retira = painelTransporte().mostrarTransportadora();
        FRATRANSPORTADORA->setTitle(retira ? QStringLiteral("CLIENTE RETIRA") : QStringLiteral("TRANSPORTADORA"));
        // the customer collects, the sender pays, or the recipient by a carrier: no freight nor
        // insurance on the invoice (the staged items carry none either)
        if (!FRETE_NA_NOTA(modalidade, LBLcFRETE->text())) {
            definirLegenda(QStringLiteral("LBLvTotSEGURO"), QStringLiteral("0,00"));
            definirLegenda(QStringLiteral("LBLvTotFRETE"), QStringLiteral("0,00"));
        }
        // the customer collects: nothing to list, the headings only
        if (retira) AJUSTAR_GRIDESPECIEVOL();
        else CARREGAR_GRIDESPECIEVOL();
        if (!CMBTIPO_EMB->text().isEmpty()) CMBTIPO_EMB_Click();
    });
}

void FATLOG_FRMFATSERV_RMX::AJUSTAR_GRIDESPECIEVOL()
{
    trap("L-0243-00609", "AJUSTAR_GRIDESPECIEVOL", [this] {
        ajustarColunas(*GRIDESPECIEVOL, {{"ID-VOL", 750, CENTRO},
                                         {"ID Transp", 1200, CENTRO},
                                         {"QTDE", 900, CENTRO},
                                         {"ESPECIE", 2500, CENTRO},
                                         {"MARCA", 1500, CENTRO},
                                         {"NUMERO", 1500, CENTRO},
                                         {"PESO LIQUIDO", 1500, CENTRO},
                                         {"PESO BRUTO", 1500, CENTRO}});
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDESPECIEVOL()
{
    trap("L-0243-00610", "CARREGAR_GRIDESPECIEVOL", [this] {
        // the headings show before the pre-invoice has a transport group to list
        AJUSTAR_GRIDESPECIEVOL();
        const auto transporte = regras::inteiro(LBLIDtransp->text());
        if (!transporte) return;
        const LinhasRmx linhas = LISTAR_VOLUMES_RMX(*transporte);
        long long contador = 0;
        if (!linhas.empty()) preencherLinhas(*GRIDESPECIEVOL, services::grade::celulasDasLinhas(linhas), contador);
    });
}

void FATLOG_FRMFATSERV_RMX::mostrarFrete(const FreteRmx& f)
{
    LBLMODFRETE->setText(f.MODFRETE);
    CMBMODALIDADE_FRETE->setTextValue(f.MODALIDADE_FRETE);
    LBLcFRETE->setText(f.cFRETE);
    CMBNOME_FRETE->setTextValue(f.NOME_FRETE);
    LBLIDtCTRLS->setText(f.IDtCTRLS);
    CMBTIPO_CTRLS->setTextValue(f.TIPO_CTRLS);
    LBLcTP->setText(f.cTP);
    LBLTRANSPORTADORA->setText(f.TRANSPORTADORA);
    LBLTTCM->setText(f.TTCM);
    CMBTIPO_COLETA->setTextValue(f.TIPO_COLETA);
}

void FATLOG_FRMFATSERV_RMX::mostrarTransporteGravado(long long RMX, const QString& NR_FISCAL)
{
    const TransporteProtocoloRmx t = LER_TRANSPORTE_PROTOCOLO_RMX(RMX).value_or(TransporteProtocoloRmx{});
    mostrarFrete(t);
    V.CODIGO_TIPO_ENTREGA = regras::inteiro(t.IDtENTREGA).value_or(0);
    CMBTIPO_ENTREGA->setTextValue(t.TIPO_ENTREGA);
    LBLIDtransp->setText(t.IDtransp);
    const auto nr = regras::inteiro(NR_FISCAL);
    const EmbalagemRmx e = nr ? LER_EMBALAGEM_RMX(*nr) : EmbalagemRmx{};
    LBLIDtEMB->setText(e.IDtEMB);
    CMBTIPO_EMB->setTextValue(e.TIPO_EMB);
    TXTQTD_VOL->setText(e.QTD_VOL);
}

void FATLOG_FRMFATSERV_RMX::MOSTRAR_TRANSPORTE_GRAVADO()
{
    trap("L-0243-00611", "MOSTRAR_TRANSPORTE_GRAVADO", [this] {
        FRATRANSPORTE->show();
        FRATRANSPORTE->setEnabled(false);
        if (LBLMODFRETE->text().isEmpty()) return;
        FRATRANSPORTADORA->show();
        const bool retira = painelTransporte().mostrarTransportadora();
        FRATRANSPORTADORA->setTitle(retira ? QStringLiteral("CLIENTE RETIRA") : QStringLiteral("TRANSPORTADORA"));
        CARREGAR_GRIDESPECIEVOL();
    });
}

}  // namespace billing
