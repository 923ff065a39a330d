#pragma once
// The receiving search panels as both search screens carry them: the date panel with a wrong day
// typed into the period's start box, then a period left without its end; the product panel's
// search by the product's kind.

#include "support/suporte.h"

#include "telas_teste.h"

#include "receiving/paineis_pesquisa.h"

#include "registers/comum/PainelProduto.h"

#include <functional>

namespace paineis_teste {

// On the screen `t` with its search page in front: the mode "PERIODO" (which offers the search),
// "31/02/2024" refused with both messages and the box reset, the focus gone to the end box; then
// `inicio` ("ddmmyyyy") typed alone: the search stops with the period's message and the list
// (`listados`) stays as it was.
inline void periodoErradoOuIncompleto(suporte::RoteiroMensagens& mensagens, plataforma::ui::Form& t,
                                      const receiving::PaineisPesquisaRmr& p, const char* inicio,
                                      const std::function<QStringList()>& listados)
{
    using namespace plataforma::ui;
    telas_teste::escolherTexto(t, "CMBDATA", "PERIODO");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_EQ(t.controleComFoco(), p.MSKDATAINICIO);
    suporte::digitar(t, "MSKDATAINICIO", "31022024");
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    suporte::teclar(t, "MSKDATAINICIO", 13);
    EXPECT_EQ(p.MSKDATAINICIO->text(), "__/__/____");
    EXPECT_EQ(t.controleComFoco(), p.MSKDATAFIM);

    suporte::digitar(t, "MSKDATAINICIO", QString::fromLatin1(inicio));
    const QStringList antes = listados();
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), INFORMACAO,
                      QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(), antes);
}

// The product panel as a search page opens (service products by customer part number, no search
// offered): the stock product's part number "PN-54-ESTQ" is not found among the service products
// ("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS") and is, 54502, among
// the stock ones.
inline void produtoPorTipo(suporte::RoteiroMensagens& mensagens, plataforma::ui::Form& t,
                           const registers::PainelProduto& p)
{
    EXPECT_TRUE(p.OPTTIPO_SERVICO->isChecked());
    EXPECT_TRUE(p.OPTBUSCA_PNCLIENTE->isChecked());
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    suporte::digitar(t, "TXTPNCLIENTE", "PN-54-ESTQ");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"));
    suporte::teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(p.LBLCODPROD->text(), "");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    suporte::clicar(t, "OPTTIPO_COMERCIO");
    suporte::teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(p.LBLCODPROD->text(), "54502");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
}

}  // namespace paineis_teste
