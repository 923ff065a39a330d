#pragma once
// What every road starts from: the demo installation, the error report installed and every
// screen the program registers, as the program has them once the user is in the main window;
// and the steps several roads take through the same screens.

#include "support/suporte.h"

#include "telas_programa.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"
#include "service/comum/registros_comum.h"

#include <QString>

namespace receiving {
class DEREC_FRMPSS_RMR;
}
namespace service {
class KORVANTE_FRMTECNICO;
}

#include <gtest/gtest.h>

namespace estradas {

class Estrada : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        core::INSTALAR_RELATORIO_ERROS();
        for (const app::AreaTelas& a : app::AREAS_TELAS) a.registrar();
    }

    // The shipment billing's conclusion names the protocol and the pre-note it is about to write.
    void esperarRmxConcluido()
    {
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(suporte::proximaChave(QStringLiteral("derec_rmx")),
                                                     suporte::proximaChave(QStringLiteral("fiscal_arqlf"))));
    }

    // What a supervisor's decision ("GRAVADA") or a service-order reversal ("ESTORNADA") says once
    // saved: the order and the status it took.
    void esperarOs(long long os, long long sps, const char* feito = "GRAVADA")
    {
        mensagens.esperar(service::registros::mensagemOsGravada(QString::number(os), feito, QString::number(sps), {}),
                          plataforma::ui::INFORMACAO);
    }

    // The demo user in the main window (branch 1), and no sending of the demo held back for its
    // age: where a unit received today starts its road.
    static void entrarComoDemo();
    // The main window of user `cus` of the demo, named `usuario`.
    static void entrarComo(const QString& cus, const QString& usuario);

    // A unit's position status.
    static long long posicao(long long os);
    // The receipt protocol's sending (its laboratory release is typed by this number).
    static long long envioDoProtocolo(long long rmr);

    // The receipt protocol screen from the main window, on a process and a typed number.
    static receiving::DEREC_FRMPSS_RMR& rmr(const QString& processo, long long numero);
    // The technician's bench from the main window, on a unit's internal control number.
    static service::KORVANTE_FRMTECNICO& bancada(const QString& ctrl);

    // RMR: the receiving desk sends a received protocol to the laboratory (its sending at 200);
    // the sector the screen offers is checked when one is given.
    void enviarAoLaboratorio(long long rmr, const QString& setor = {});
    // RMR: the laboratory releases the protocol's sending to the bench (999, the unit's ledger
    // row at 505).
    void liberarParaBancada(long long rmr, long long os);
    // Bench: the technician starts the repair of the unit.
    void iniciarReparo(const QString& ctrl);
    // Bench: "Salvar" on the page in front, as a technician presses it: a start with "TODOS OS
    // ITEMS FORAM CERTIFICADOS" ticked. The save says what it wrote: one box naming the unit and
    // the status it stands at afterwards.
    void salvarNaBancada(service::KORVANTE_FRMTECNICO& b);
    // Parts request, from the bench's launcher panel: a new request, the part searched by name,
    // the quantity typed and confirmed, saved and concluded (the conclusion names the number it
    // is stored under); answers that number.
    long long pedirPeca(const QString& nome, const QString& qtde);
    // Bench: the technician finishes the repair of the unit (a capacitor changed), saved.
    void finalizarReparo(const QString& ctrl);
    // Withdrawal: the unit's bench, "Retirar", "STP", the request's item of that part found by a
    // name typed, the quantity, then "Encerrar Pedido".
    void retirarDoPedido(const QString& ctrl, long long stp, const QString& nome, const QString& qtde);
    // What the bench's "Encerrar Pedido" says of the sale it is about to write from its withdrawal:
    // the next sale number, the unit, the sale's status (131 from a request, 120 from the stock)
    // and the withdrawal's parts.
    void esperarVendaDaRetirada(service::KORVANTE_FRMTECNICO& b);

    // The question before the labels are printed, answered No (the demo workstation's label printer).
    void naoImprimirEtiquetas()
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                           "ETIQUETAS - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            plataforma::ui::SIM_NAO,
            QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS"),
            plataforma::ui::RESP_NAO);
    }

    // The question before a protocol is printed, answered No (the demo workstation's report printer).
    void naoImprimirProtocolo(const char* protocolo)
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA RELATORIOS "
                           "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                           "PROTOCOLO ") +
                QLatin1String(protocolo),
            plataforma::ui::SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"),
            plataforma::ui::RESP_NAO);
    }

    // The shipment billing (main window › "RMX", "1220-ENVIAR MATERIAL PARA EMBALAGEM") sends the
    // customer's unit of the NF-e given in the item situation given to packing, with the return
    // invoice's pre-note; the labels and the protocol are not printed. The unit is marked on its
    // line of the list, whose customer part number is checked when one is given.
    void enviarParaEmbalagem(const QString& cliente, const QString& nfe, const QString& sitItem, long long os,
                             const QString& pnCliente = {})
    {
        using suporte::clicar;
        using suporte::escolherAba;
        using suporte::escolherTexto;
        clicar(plataforma::ui::tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        auto& t = static_cast<billing::FATLOG_FRMFATSERV_RMX&>(
            plataforma::ui::Registro::telaPorNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), cliente);
        escolherTexto(t, QStringLiteral("CMBSITITEM"), sitItem);
        escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        suporte::digitar(t, QStringLiteral("TXTNR_NFE"), nfe);
        suporte::sairDoCampo(t);
        int linha = -1;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
            if (t.GRIDDADOS->TextMatrix(l, 7) == QString::number(os)) linha = l;
        ASSERT_GT(linha, 0) << "the unit is not listed to be shipped";
        if (!pnCliente.isEmpty()) {
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 4), pnCliente) << "the customer's part number of the unit";
        }
        suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        ASSERT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
        escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MAOS"));
        esperarRmxConcluido();
        naoImprimirEtiquetas();
        naoImprimirProtocolo("RMX");
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        clicar(t, QStringLiteral("BTSAIR"));
    }
};

}  // namespace estradas
