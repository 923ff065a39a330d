// The remittance screen: the choice of the party and of the dispatches, the dispatch type, the
// remittance, unit and item grids and the dispatch detail view.

#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"

#include "codigos.h"
#include "grade_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "services/combos.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBTIPORAZAO_Click()
{
    trap("Y-0085-00007", "CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->text().isEmpty()) return;
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBRAZAOSOCIAL, QStringLiteral("SIS_RS_FORNECEDOR"),
                                              QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("TF_S"),
                                              QStringLiteral("S"));
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBRAZAOSOCIAL_Click()
{
    trap("Y-0085-00006", "CMBRAZAOSOCIAL_Click", [this] {
        std::optional<ParteRemessa> parte;
        if (!parteEscolhida(*CMBTIPORAZAO, CMBRAZAOSOCIAL, parte)) return;
        if (parte && parte->ETIQUETA) LBLETIQUETA->setText(*parte->ETIQUETA);
        if (parte && parte->CMZ) LBLCMZ->setText(*parte->CMZ);
        if (LBLIDcRS->text() == IDCRS_MATRIZ) {
            // a headquarters: the branch picker is offered; the remittance stays with the headquarters
            G_CONTEXTO = LBLFORMULARIO->text();
            G_PROCESSO = LBLPROCESSO->text();
            abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"));
        }
        razaoMostrada(LBLRAZAOSOCIAL, FRARAZAOSOCIAL, FRAMOSTRARRS, BTCANCELAR);
        // the dispatches marked before the supplier was chosen stay marked where it lists them
        QStringList marcadosAntes;
        for (int r = 1; r < GRIDDADOS->Rows(); ++r)
            if (GRIDDADOS->TextMatrix(r, 0) == QLatin1String("ENVIAR")) marcadosAntes << GRIDDADOS->TextMatrix(r, 1);
        CARREGAR_GRIDENVIO();
        int primeiro = 0;
        for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
            if (!marcadosAntes.contains(GRIDDADOS->TextMatrix(r, 1))) continue;
            GRIDDADOS->setTextMatrix(r, 0, QStringLiteral("ENVIAR"));
            if (!primeiro) primeiro = r;
        }
        if (primeiro) copiarTransporte(primeiro);
        depoisDasMarcas();
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::LBLRAZAOSOCIAL_Click()
{
    trap("Y-0085-00040", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->setVisible(false);
        FRARAZAOSOCIAL->setVisible(true);
        LBLCRS->clear();
        LBLRAZAOSOCIAL->clear();
        CMBTIPORAZAO_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIDENVIO()
{
    trap("Y-0085-00013", "AJUSTAR_GRIDENVIO", [this] {
        LEIAUTE_GRADE(*GRIDDADOS, {{"SEL", 900, 4},
                                   {"NR ENVIO", 1200, 4},
                                   {"TIPO RAZAO", 1600, 4},
                                   {"RAZAO SOCIAL", 5000, 1},
                                   {"DATA ENVIO", 1500, 4},
                                   {"TIPO ENVIO", 1500, 4},
                                   {"ORDEM COMPRA-OCF", 2500, 4},
                                   {"ITEM-OCF", 1500, 4},
                                   {"ModFrete", 800, 4},
                                   {"Modalidade Frete", 5000, 1},
                                   {"cFrete", 800, 4},
                                   {"Conta do Frete", 3500, 1},
                                   {"TIPO DE CTRLS", 2500, 4},
                                   {"EMBALAGEM", 2500, 4},
                                   {"QTD VOL", 1200, 4},
                                   {"TIPO DE COLETA", 2500, 4},
                                   {"cTP", 1000, 4},
                                   {"TRANSPORTADORA", 5000, 1},
                                   {"Especie de Envio", 1800, 1}});
        codigosEnvio_.assign(1, CodigosEnvio{});
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDENVIO()
{
    trap("Y-0085-00012", "CARREGAR_GRIDENVIO", [this] {
        AJUSTAR_GRIDENVIO();
        const std::vector<EnvioRemessa> envios = ENVIOS_DA_REMESSA(LBLCRS->text().toLongLong(), LBLIDtCTRLEPF->text());
        if (envios.empty()) {
            ui::mensagem(QStringLiteral("NÃO FOI ENCONTRADO NENHUMA REMESSA CORRESPONDENTE AO ITEM SELECIONADO"));
            CMBRAZAOSOCIAL->setTextValue(QString());
            LBLCRS->clear();
            return;
        }
        int linha = 0;
        for (const EnvioRemessa& e : envios) {
            ++linha;
            GRIDDADOS->setRows(linha + 1);
            for (int c = 0; c < 18; ++c) GRIDDADOS->setTextMatrix(linha, c + 1, e.celulas[c]);
            codigosEnvio_.push_back(e.codigos);
        }
        LBLAJUDA->setText(QStringLiteral(
            "DE UM DUPLO CLICK NO ITEM PARA SELECIONALO P/ENVIAR ,APOS SELECIONADOS OS ITENS TECLE ENVIO"));
    });
}

int CTRLEPROD_FRMCTRLEPF_REMESSA::marcados() const
{
    int n = 0;
    for (int r = 1; r < GRIDDADOS->Rows(); ++r)
        if (GRIDDADOS->TextMatrix(r, 0) == QLatin1String("ENVIAR")) ++n;
    return n;
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::copiarTransporte(int linha)
{
    LBLNR_ENVIO->setText(GRIDDADOS->TextMatrix(linha, 1));
    LBLMODFRETE->setText(GRIDDADOS->TextMatrix(linha, 8));
    LBLMODALIDADE_FRETE->setText(GRIDDADOS->TextMatrix(linha, 9));
    LBLcFRETE->setText(GRIDDADOS->TextMatrix(linha, 10));
    LBLNOME_FRETE->setText(GRIDDADOS->TextMatrix(linha, 11));
    LBLTIPO_CTRLS->setText(GRIDDADOS->TextMatrix(linha, 12));
    LBLTIPO_EMB->setText(GRIDDADOS->TextMatrix(linha, 13));
    LBLTIPO_COLETA->setText(GRIDDADOS->TextMatrix(linha, 15));
    LBLcTP->setText(GRIDDADOS->TextMatrix(linha, 16));
    LBLTRANSPORTADORA->setText(GRIDDADOS->TextMatrix(linha, 17));
    const CodigosEnvio& codigos = codigosEnvio_[static_cast<std::size_t>(linha)];
    LBLIDtCTRLS->setText(codigos.IDtCTRLS);
    LBLIDtEMB->setText(codigos.IDtEMB);
    LBLTTCM->setText(codigos.TTCM);
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::desmarcar(int linha, const QString& mensagem)
{
    ui::mensagem(mensagem);
    GRIDDADOS->setTextMatrix(linha, 0, QString());
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::GRIDDADOS_Click()
{
    trap("Y-0085-00014", "GRIDDADOS_Click", [this] {
        const int clicada = GRIDDADOS->Row();
        if (GRIDDADOS->Rows() <= 1 || clicada < 1) return;
        GRIDDADOS->setTextMatrix(clicada, 0,
                                 GRIDDADOS->TextMatrix(clicada, 0).isEmpty() ? QStringLiteral("ENVIAR") : QString());
        copiarTransporte(clicada);
        const int ultima = GRIDDADOS->Rows() - 1;
        auto marcada = [this](int r) { return GRIDDADOS->TextMatrix(r, 0) == QLatin1String("ENVIAR"); };

        // one dispatch type: the topmost marked row's
        QString tipo;
        bool primeiro = true;
        for (int r = 1; r <= ultima; ++r) {
            if (!marcada(r)) continue;
            if (primeiro) {
                tipo = GRIDDADOS->TextMatrix(r, 5);
                primeiro = false;
            } else if (GRIDDADOS->TextMatrix(r, 5) != tipo) {
                desmarcar(r, QStringLiteral("SELECIONE SOMENTE UM TIPO DE ENVIO"));
            }
        }
        // the same transport data as the clicked row
        for (int r = 1; r <= ultima; ++r) {
            if (!marcada(r)) continue;
            bool diferente = false;
            const QString base = QStringLiteral("SELECIONE ENVIO COM OS MESMOS TIPO DE DADOS DE TRANSPORTE-");
            if (GRIDDADOS->TextMatrix(r, 8) != LBLMODFRETE->text()) {
                ui::mensagem(base + QStringLiteral("MODALIDADE DE TRANSPORTE DIFERENTE"));
                diferente = true;
            }
            if (GRIDDADOS->TextMatrix(r, 10) != LBLcFRETE->text()) {
                ui::mensagem(base + QStringLiteral("NOME DO FRETE DE TRANSPORTE DIFERENTE"));
                diferente = true;
            }
            if (GRIDDADOS->TextMatrix(r, 12) != LBLTIPO_CTRLS->text()) {
                ui::mensagem(base + QStringLiteral("TIPO DE CTRS DIFERENTE"));
                diferente = true;
            }
            if (diferente) GRIDDADOS->setTextMatrix(r, 0, QString());
        }
        // one packing kind, as the database holds it
        const QString embalagem = codigosEnvio_[static_cast<std::size_t>(clicada)].IDtEMB;
        for (int r = 1; r <= ultima; ++r)
            if (marcada(r) && codigosEnvio_[static_cast<std::size_t>(r)].IDtEMB != embalagem)
                desmarcar(r, QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido"));

        depoisDasMarcas();
        GRIDDADOS->setRow(1);
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::depoisDasMarcas()
{
    // the volumes are those of the dispatches that stay marked
    Decimal volumes(0);
    QStringList enviados;
    for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
        if (GRIDDADOS->TextMatrix(r, 0) != QLatin1String("ENVIAR")) continue;
        const QString numero = GRIDDADOS->TextMatrix(r, 1);
        if (enviados.contains(numero)) continue;  // a dispatch listed once per purchase-order link
        enviados << numero;
        const QString& qtd = codigosEnvio_[static_cast<std::size_t>(r)].QTD_VOL;
        volumes += Decimal::dePonto(qtd.isEmpty() ? QStringLiteral("0") : qtd);
    }
    LBLQTD_VOL->setText(enviados.isEmpty() ? QString() : volumes.textoPonto(0));

    const int restantes = marcados();
    BTENVIO->setVisible(restantes > 0);
    if (restantes > 0) BTCANCELAR->setVisible(true);
    BTMOSTRARENVIO->setVisible(restantes == 1);
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CMBTIPO_CTRLEPF_Click()
{
    trap("Y-0085-00032", "CMBTIPO_CTRLEPF_Click", [this] {
        if (!codigoDaEscolha(*CMBTIPO_CTRLEPF, LBLIDtCTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF", "IDtCTRLEPF"))
            return;
        const OperacaoRemessa op = OPERACAO_DO_TIPO(LBLIDtCTRLEPF->text());
        if (!op.TIPO.isEmpty()) LBLTIPODEENVIO->setText(op.TIPO);
        // a type without operation codes leaves none behind from an earlier type
        LBLOFE->setText(op.OFE);
        LBLCNOP->setText(op.CNOP);
        CARREGAR_GRIDENVIO();
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDREMESSA()
{
    trap("Y-0085-00024", "CARREGAR_GRIDREMESSA", [this] {
        LEIAUTE_GRADE(*GRIDREMESSA, {{"ITEM", 900, 4},
                                     {"NR ENVIO", 1500, 4},
                                     {"TIPO RAZAO", 1600, 4},
                                     {"RAZAO SOCIAL", 5000, 4},
                                     {"DATA ENVIO", 1500, 4},
                                     {"TIPO ENVIO", 2200, 4},
                                     {"ORDEM COMPRA-OCF", 2500, 4},
                                     {"ITEM-OCF", 1500, 4}});
        int linha = 0;
        for (int r = 1; r < GRIDDADOS->Rows(); ++r) {
            if (GRIDDADOS->TextMatrix(r, 0) != QLatin1String("ENVIAR")) continue;
            ++linha;
            GRIDREMESSA->setRows(linha + 1);
            GRIDREMESSA->setTextMatrix(linha, 0, QString::number(linha));
            for (int c = 1; c <= 7; ++c) GRIDREMESSA->setTextMatrix(linha, c, GRIDDADOS->TextMatrix(r, c));
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::AJUSTAR_GRIENVIO_DETALHE()
{
    trap("Y-0085-00025", "AJUSTAR_GRIENVIO_DETALHE", [this] {
        LEIAUTE_GRADE(*GRIDENVIO, {{"ITEM", 900, 4},
                                   {"NR OS", 1500, 4},
                                   {"RAZAO SOCIAL", 5000, 4},
                                   {"PN CLIENTE", 2000, 4},
                                   {"NOME DO PRODUTO", 5000, 4},
                                   {"CTRL INTERNO", 1500, 4},
                                   {"SERIE PRODUTO", 3000, 4},
                                   {"CODIGO", 1000, 4},
                                   {"CODPROD", 1000, 4},
                                   {"ORDEM COMPRA-OCF", 2500, 4},
                                   {"ITEM-OCF", 1500, 4}});
        contadorUnidades_ = 0;
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDENVIO_DETALHE()
{
    trap("Y-0085-00026", "CARREGAR_GRIDENVIO_DETALHE", [this] {
        if (LBLNR_ENVIO->text().isEmpty()) return;
        const std::vector<QStringList> unidades = LINHAS_UNIDADES_REMESSA(LBLNR_ENVIO->text().toLongLong());
        if (unidades.empty()) {
            ui::mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM ITEM "));
            return;
        }
        for (const QStringList& unidade : unidades) {
            ++contadorUnidades_;
            const int linha = GRIDENVIO->Rows();
            GRIDENVIO->setRows(linha + 1);
            GRIDENVIO->setTextMatrix(linha, 0, QString::number(contadorUnidades_));
            for (int c = 0; c < unidade.size(); ++c) GRIDENVIO->setTextMatrix(linha, c + 1, unidade[c]);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::BTMOSTRARENVIO_Click()
{
    trap("Y-0085-00028", "BTMOSTRARENVIO_Click", [this] {
        GRIDREMESSA->setVisible(false);
        GRIDDADOS->setVisible(false);
        TABGERAL->setVisible(true);
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
        TABGERAL->setTabVisible(ABA_PRENOTA, false);
        TABGERAL->setTabVisible(ABA_FISCAL, true);
        FRAPRODUTOS->setVisible(false);
        FRAENVIO->setVisible(true);
        TABGERAL->setTab(ABA_FISCAL);
        MOSTRAR_OS_CTRLEPF_ENVIO();
        AJUSTAR_GRIENVIO_DETALHE();
        CARREGAR_GRIDENVIO_DETALHE();
        BTMOSTRARENVIO->setVisible(false);
        BTENVIO->setVisible(false);
        BTANULAR->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::MOSTRAR_OS_CTRLEPF_ENVIO()
{
    trap("Y-0085-00029", "MOSTRAR_OS_CTRLEPF_ENVIO", [this] {
        const auto envio = CABECALHO_ENVIO(LBLNR_ENVIO->text().toLongLong());
        if (!envio) return;
        LBLNOMEFORNECEDOR->setText(envio->RAZAO_SOCIAL);
        LBLTIPODEENVIO->setText(envio->TIPO_CTRLEPF);
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::BTANULAR_Click()
{
    trap("Y-0085-00027", "BTANULAR_Click", [this] {
        BTANULAR->setVisible(false);
        BTENVIO->setVisible(true);
        BTMOSTRARENVIO->setVisible(false);
        TABGERAL->setVisible(false);
        GRIDREMESSA->setVisible(true);
        GRIDDADOS->setVisible(true);
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
    });
}

void CTRLEPROD_FRMCTRLEPF_REMESSA::CARREGAR_GRIDRELDADOS()
{
    trap("Y-0085-00041", "CARREGAR_GRIDRELDADOS", [this] {
        LEIAUTE_GRADE(*GRIDRELDADOS, {{"ITEM", 900, 4},
                                      {"SUBITEM", 900, 4},
                                      {"CODIGO", 1000, 4},
                                      {"NOME DO PRODUTO", 5000, 4},
                                      {"PN CLIENTE", 2000, 4},
                                      {"OSADECLI", 1200, 4},
                                      {"CTRLI ADECLI", 1500, 4},
                                      {"SERIE ADECLI", 2000, 4},
                                      {"CODPROD", 1000, 4},
                                      {"ORDEM COMPRA-OCF", 2500, 4},
                                      {"ITEM-OCF", 1500, 4}});
        // one unit per row, from the unit grid's columns
        static const int origem[] = {0, 0, 7, 4, 3, 1, 5, 6, 8, 9, 10};
        for (int r = 1; r < GRIDENVIO->Rows(); ++r) {
            GRIDRELDADOS->setRows(r + 1);
            for (int c = 0; c < 11; ++c) GRIDRELDADOS->setTextMatrix(r, c, GRIDENVIO->TextMatrix(r, origem[c]));
            GRIDRELDADOS->setTextMatrix(r, 1, QString::number(r));
        }
    });
}

}  // namespace external_repair
