/*
 * Lays out the remittance tab of an external-repair record screen. `criarAbasRemessa` builds the
 * tab control and puts one frame on each of four pages, then fills the frames through `campo`,
 * which turns a column and a line into a position in twips. The labels start with no value here;
 * they are created under fixed names.
 */
#include "tela_ctrlepf.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

using namespace plataforma::ui;

namespace external_repair {

Rotulo* TelaCtrlepf::campo(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha, int largura,
                           int deslocamento)
{
    const int esquerda = 120 + coluna * LARGURA_COLUNA + deslocamento;
    const int topo = 240 + linha * ALTURA_LINHA;
    if (legenda) {
        auto* titulo = new QLabel(QString::fromUtf8(legenda), pai);
        // A narrow field's caption may run on to its column's right edge, and the shift is
        // subtracted so that edge stays put. The plain QLabel needs px() here, while `criar` takes
        // the twips as they are.
        titulo->setGeometry(px(esquerda), px(topo), px(std::max(largura, 2760 - deslocamento)), px(240));
    }
    Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo + 240, largura, 300, pai);
    r->setFrameShape(QFrame::Box);
    return r;
}

// Frames go to pages 0 to 3, so `legendas` must name them in this order: shipment protocol,
// invoice, exit control, its protocol.
Abas* TelaCtrlepf::criarAbasRemessa(QWidget* pagina, const QStringList& legendas, int altura)
{
    auto* abas = criar<Abas>("TABREMESSA", 60, 60, 11520, altura, pagina);
    abas->criarAbas(legendas);
    const auto moldura = [&](const char* nome, int aba) {
        return criar<Moldura>(QString::fromLatin1(nome), 60, 60, 11280, altura - 540, abas->pagina(aba));
    };
    QWidget* prenota = moldura("FRACTRELPF_REMESSA", 0);
    campo(prenota, "LBLNR_RMT", "REMESSA", 0, 0);
    // Wide fields span whole columns less the 120 gap: two are 2 x 2880 - 120 = 5640, three are
    // 8520.
    campo(prenota, "LBLFCDTHR_CTRLEPF_REMESSA", "EMITIDO POR  -DATA E HORA - REMESSA", 1, 0, 5640);
    campo(prenota, "LBLRMX_RMT", "RMX", 0, 1);
    campo(prenota, "LBLNR_FISCAL_RMT", "NR FISCAL", 1, 1);
    campo(prenota, "LBLFCDTHR_RMXEMISSAO_REMESSA", "EMITIDO POR  -DATA E HORA -EMISSÃO DO RMX", 0, 2, 8520);
    campo(prenota, "LBLFCDTHR_RMXEMBALAGEM_REMESSA",
          "EMBALAGEM-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO", 0, 3, 8520);
    campo(prenota, "LBLFCDTHR_RMXEMBALAEXP_REMESSA",
          "EMBALAGEM-FUNCIONARIO DATA E HORA -ENVIO DO PROTOCOLO P/EXPEDIÇÃO", 0, 4, 8520);
    campo(prenota, "LBLFCDTHR_RMXEXPEDICAO_REMESSA",
          "EXPEDIÇÃO-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO", 0, 5, 8520);
    QWidget* nota = moldura("Frame6", 1);
    campo(nota, "LBLNOTA_REMESSA", "NOTA FISCAL REMESSA .:", 0, 0, 5640);
    campo(nota, "LBLFCDTHR_NOTAFISCALREMESSA", "EMITIDO POR  -DATA E HORA", 0, 1, 8520);
    campo(nota, "LBLFCDTHR_REGISTRONF_REMESSA", "REGISTRO DA NOTA FISCAL FUNCIONARIO DATA E HORA ", 0, 2, 8520);
    campo(nota, "LBLFCDTHR_LIBERANF_REMESSA", "LIBERAÇÃO DA NOTA FISCAL FUNCIONARIO DATA E HORA ", 0, 3, 8520);
    QWidget* ctrls = moldura("Frame7", 2);
    campo(ctrls, "LBLNR_CTRLS_RMT", "CTRLS", 0, 0);
    campo(ctrls, "LBLTIPO_CTRLS_RMT", "TIPO DE CONTROLE DE SAIDA", 1, 0, 5640);
    campo(ctrls, "LBLFCDTHR_CTRLS_RMT", "EMITIDO POR  -DATA E HORA", 0, 1, 8520);
    QWidget* erm = moldura("Frame8", 3);
    campo(erm, "LBLNR_ERM_RMT", "ERM", 0, 0);
    campo(erm, "LBLFCDTHR_ERM_RMT", "EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    campo(erm, "LBLDTSAIDA_RMT", "DATA DE SAIDA", 0, 1, 5640);
    return abas;
}

}  // namespace external_repair
