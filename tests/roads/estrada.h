#pragma once
// What every road starts from: the demo installation, the error report installed and every
// screen the program registers, as the program has them once the user is in the main window.

#include "support/suporte.h"

#include "telas_programa.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"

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
        if (!pnCliente.isEmpty())
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 4), pnCliente) << "the customer's part number of the unit";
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
